/*
 * Checks the sum that a user must solve before a mail or link request goes ahead. Questions are
 * passed in so that answers are known, and a counter in the callback shows whether the request
 * left. Buttons, typed text and the back key all work on the same dialog state, and outcomes are
 * also read from captured trace events.
 */
#include "GateDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSandbox.h"
#include "TraceCapture.h"

namespace {

class GateDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { sandbox_.useGeneratedContent(); }

    // Presses a button of the dialog as a finger would.
    static void press(desktop::GateDialog& dialog, const std::string& key) {
        const std::optional<engine::Point> centre = dialog.findButton(key);
        // A failure here returns from this helper only, before the empty value is read; the
        // calling test goes on.
        ASSERT_TRUE(centre) << key;
        dialog.touchBegan(*centre);
        dialog.touchEnded(*centre);
    }

    testsupport::GameSandbox sandbox_;
    testsupport::TraceCapture trace_;
};

}  // namespace

TEST_F(GateDialogTest, OnlyTheRightSumLetsTheRequestLeave) {
    // The sum is 14 + 7 = 21. Erasing the 9 leaves room for 2 and 1, while 2, backspace, 3, 1
    // makes 31 and fails.
    struct Case {
        std::vector<std::string> presses;
        std::string typed;
        std::string outcome;
    } cases[] = {
        {{"gate-2", "gate-1"}, "", "pass"},
        {{"gate-1", "gate-2"}, "", "fail"},
        {{"gate-9", "gate-erase", "gate-2", "gate-1"}, "", "pass"},
        {{"gate-close"}, "", "closed"},
        {{}, "21", "pass"},
        {{}, "2\b31", "fail"},
    };
    for (const Case& c : cases) {
        int left = 0;
        desktop::GateDialog dialog(
            desktop::GateRequest::Mail, [&left] { ++left; }, 14, 7);
        for (const std::string& key : c.presses)
            press(dialog, key);
        dialog.textEntered(c.typed);
        EXPECT_TRUE(dialog.isDone());
        EXPECT_EQ(left, c.outcome == "pass" ? 1 : 0) << c.outcome;
    }
    const std::vector<std::string> gates = trace_.events("gate");
    // One event per dialog, in table order, so entries 1 and 3 belong to the second and fourth
    // cases.
    ASSERT_EQ(gates.size(), 6u);
    EXPECT_EQ(gates[1], R"("ev":"gate","request":"mail","outcome":"fail"})");
    EXPECT_EQ(gates[3], R"("ev":"gate","request":"mail","outcome":"closed"})");
}

TEST_F(GateDialogTest, EscapeClosesItAndNothingLeaves) {
    int left = 0;
    desktop::GateDialog dialog(
        desktop::GateRequest::Link, [&left] { ++left; }, 11, 3);
    dialog.back();
    // This is the right answer, 11 + 3, but it comes after the dialog was closed and must be
    // ignored.
    dialog.textEntered("14");
    EXPECT_TRUE(dialog.isDone());
    EXPECT_EQ(left, 0);
}

TEST_F(GateDialogTest, TheQuestionIsATeenPlusADigitInWords) {
    for (int i = 0; i < 50; ++i) {
        const auto [first, second] = desktop::GateDialog::randomQuestion();
        EXPECT_GE(first, 11);
        EXPECT_LE(first, 19);
        EXPECT_GE(second, 3);
        EXPECT_LE(second, 9);
    }
    EXPECT_EQ(desktop::GateDialog::numberInWords(17), "seventeen");
    EXPECT_EQ(desktop::GateDialog::numberInWords(4), "four");
}
