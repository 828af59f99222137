// What the surveys and the sign-up have in common.
#pragma once

#include <initializer_list>
#include <string>

namespace hm {

// Whether there is a survey host to hear an answer. Without one no survey is offered: a question whose
// answer goes nowhere would only pretend to listen.
bool hasSurveyHost();

// Posts `answer` = "1" to a path on the survey host, and does not wait to hear how it went.
void postAnswer(std::string_view path, std::string appName, std::string answer);

// Switches the category list's buttons while a form lies over it: its first eight categories, its back
// button, and those of `others` that exist.
void enableCategoryScreen(bool enabled, std::initializer_list<std::string_view> others);

}  // namespace hm
