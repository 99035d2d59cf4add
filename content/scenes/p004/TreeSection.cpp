/*
 * Writes the tree game's page first, then its bell and light string skeletons.
 */
#include "AssetWriter.h"
#include "Sections.h"
#include "scenes/p004/TreeScreens.h"

namespace content {

void writeTreeGame(AssetWriter& writer) {
    layout::writeScreen(writer, scenes::p004::treeScreen());
    scenes::p004::writeTreeRigs(writer);
}

}  // namespace content
