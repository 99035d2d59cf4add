#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ProgramRunTest.h"

namespace {

class PackingRunTest : public ProgramRunTest {
  protected:
    PackingRunTest() : ProgramRunTest("SNOWPAW_BINARY") {}
};

// From the panel's box step: a box tapped, a ribbon dropped on the toy, three stickers
// tapped and one dropped, then "next" to the end; the toy tried on the hoses right to
// left, two seconds apart (exactly one takes it), and time for the next toy to come.
std::string packOneToy() {
    std::ostringstream s;
    s << "tap 406 683\nwait 0.8\n"
         "tap 1116 683\nwait 1.5\n"
         "drag 261 683 681 330 0.5\nwait 1\n"
         "tap 1116 683\nwait 1.5\n"
         "tap 261 683\nwait 0.8\ntap 406 683\nwait 0.8\n"
         "drag 841 683 620 450 0.5\nwait 0.8\ntap 551 683\nwait 1\n"
         "tap 1116 683\nwait 1.5\n";
    for (int hose : {1030, 850, 530, 350})
        s << "drag 681 380 " << hose << " 130 0.8\nwait 1.2\n";
    s << "wait 9\n";
    return s.str();
}

TEST_F(PackingRunTest, FromLaunchHouseSevenPacksAToyAndSendsItDownItsHose) {
    std::ostringstream script;
    script << "wait 3.3\ntap-key start\nwait 2.5\ntap-key Pet_1\nwait 5.5\n";
    // The elf's workshop lies six screens along the street.
    for (int i = 0; i < 6; ++i)
        script << "drag 1200 400 200 400 0.5\nwait 1\n";
    script << "tap-key Button_7\nwait 8\nexpect-page 1015\n"
              // The story closes by its button; the toy comes and the panel slides down.
              "wait 1\ntap-key close\nwait 4.5\n";
    script << packOneToy() << "expect-page 1015\n";
    std::ofstream(folder_ / "run.txt") << script.str();
    ASSERT_EQ(run("--headless --draw-every 4 --seed 3 --script run.txt --trace trace.txt "
                  "--data-dir data"),
              0)
        << err_;
    const std::string trace = readFile(folder_ / "trace.txt");
    for (const char* key :
         {R"("key":"Common:elf_03")", R"("key":"P010:0013elf")", R"("key":"Common:put_out")",
          R"("key":"P010:0003")", R"("key":"Menu:0008")", R"("key":"P010:0011elf")",
          R"("key":"Common:elf_04")", R"("key":"P010:0005")"})
        EXPECT_NE(trace.find(key), std::string::npos) << key;
    EXPECT_EQ(trace.find(R"("ev":"error")"), std::string::npos) << trace;
}

}  // namespace
