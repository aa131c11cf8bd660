/*
 * Turns the text parameters of a tutorial row into numbers for the actions.
 */
#include "progression/tutorial/tutorial_step.h"

#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace tillside {

// The row is kept by reference and must outlive the step.
TutorialStep::TutorialStep(const TutorialConfig& row)
    : Row(row),
      Value1(ParseNumber<float>(row.StepActionParam1).value_or(0)),
      Value2(ParseNumber<float>(row.StepActionParam2).value_or(0)) {}

int TutorialStep::GetParam1() const {
    return ToInt(Value1);
}

int TutorialStep::GetParam2() const {
    return ToInt(Value2);
}

std::vector<int> TutorialStep::GetNumbers() const {
    std::vector<int> numbers;
    for (const std::string_view part : Split(Row.StepActionParam1, ';')) {
        // A part that is no number is left out and does not become 0: "3;x;13" gives 3 and 13.
        if (const auto number = ParseNumber<float>(part))
            numbers.push_back(ToInt(*number));
    }
    return numbers;
}

} // namespace tillside
