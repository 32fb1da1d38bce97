#pragma once

#include <vector>

namespace vernoa {

// The eligibility questions of the menu "可否判定問答(&J)", in its four groups.
struct QuestionGroup {
    const char* caption;
    std::vector<const char*> items;
};
const std::vector<QuestionGroup>& QuestionGroups();

}  // namespace vernoa
