/*
 * Checks when a label reports a text change to the trace, and which setters make it shape its text
 * again. The revision number stands for the shaping: it moves when the runs have to change and
 * stays when only the colour does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

using LabelTest = testing_support::UiTestScene;

TEST_F(LabelTest, ATextChangeOfANamedLabelIsTraced) {
  Label& score = UiFactory::CreateLabel(canvas, "lblScore", "ĐIỂM: 0", 40, {400, 80});
  // Its text really changes below, so the single event shows that a label without a name stays out
  // of the trace.
  Label& unnamed = UiFactory::CreateLabel(canvas, "", "", 40, {400, 80});
  testing_support::TraceCapture trace;
  score.SetText("ĐIỂM: 120");
  score.SetText("ĐIỂM: 120");  // no change, no event
  unnamed.SetText("không tên");
  const auto events = trace.Events("text");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["obj"], "lblScore");
  EXPECT_EQ(events[0]["value"], "ĐIỂM: 120");
  EXPECT_EQ(score.DumpText(), "ĐIỂM: 120");
}

TEST_F(LabelTest, RunsFollowTheTextAndTheFontSettings) {
  Label& label = UiFactory::CreateLabel(canvas, "lblA", "<color='#F7B32D'>A: </color>Hà Nội", 50, {600, 80});
  // The colour tag splits the text in two. The second run has no tag of its own and takes its
  // size, and later its weight, from the label.
  ASSERT_EQ(label.Runs().size(), 2u);
  EXPECT_EQ(label.Runs()[1].style.size, 50);
  const auto revision = label.Revision();
  label.SetColor(colors::kBlack);
  EXPECT_EQ(label.Revision(), revision) << "a colour change does not reshape the text";
  label.SetBold(true);
  EXPECT_NE(label.Revision(), revision);
  EXPECT_TRUE(label.Runs()[1].style.bold);
  label.SetRichTextEnabled(false);
  EXPECT_EQ(label.Runs().front().text, "<color='#F7B32D'>A: </color>Hà Nội");
}

}  // namespace
}  // namespace engine
