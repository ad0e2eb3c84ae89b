// The findings the window lists after an open: what a save without edits
// would change, and what cannot be edited.

#include "window_state/editor_fixture.h"
#include "exchange/scenario_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using editor_fixture::OpenedBasic;
using testing::Contains;
using testing::HasSubstr;
using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

std::vector<std::string> messagesOn(const std::vector<exchange::Finding>& findings, int line) {
  std::vector<std::string> messages;
  for (const auto& finding : findings)
    if (finding.line == line) messages.push_back(finding.message);
  return messages;
}

TEST(ScenarioCheck, ReportsWhatTheFirstSaveChanges) {
  OpenedBasic basic(window_state::SortMethod::SortOOB, false);
  std::string text = readBytes(basic.scenarioFile);
  text.replace(text.find("14 1 ITA 1944 7 1 15 2"), 22, "14 9 ITA 1944 7 1 15 2");  // line 29
  text.replace(text.find("18 GE1 -1 -1"), 12, "18 GE1 -1 -1 hold");                // line 32
  writeBytes(basic.scenarioFile, text);
  const std::vector<std::string> problems = basic.ed.OpenScenario(basic.scenarioFile, window_state::SortMethod::SortOOB);
  const std::vector<exchange::Finding> findings =
      exchange::checkOpenedScenario(basic.ed, basic.dir.path(), basic.scenarioFile, problems);

  EXPECT_THAT(messagesOn(findings, 29), Contains(HasSubstr("air change count 9 disagrees with the 6 unit IDs read")));
  EXPECT_THAT(messagesOn(findings, 31), Contains(HasSubstr("AI orders are saved in the order of the AI Orders table")));
  EXPECT_THAT(messagesOn(findings, 32), Contains("text after the last field 'hold' is dropped on saving"));
  // What a save settles by itself is a note; lost text is a problem.
  for (const exchange::Finding& finding : findings)
    EXPECT_EQ(finding.note, finding.line == 29 || finding.line == 31) << finding.line << ": " << finding.message;
  EXPECT_TRUE(exchange::anyProblem(findings));
  // The open editor and a fresh one find the same.
  window_state::Editor again(OpenedBasic::options(basic.dir.path()));
  const std::vector<std::string> againProblems = again.OpenScenario(basic.scenarioFile, window_state::SortMethod::SortOOB);
  const std::vector<exchange::Finding> fresh =
      exchange::checkOpenedScenario(again, basic.dir.path(), basic.scenarioFile, againProblems);
  ASSERT_EQ(fresh.size(), findings.size());
  for (std::size_t i = 0; i < fresh.size(); ++i) EXPECT_EQ(fresh[i].message, findings[i].message);
}

}  // namespace
