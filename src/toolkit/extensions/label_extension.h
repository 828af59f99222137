// Writing into labels, and the forms in which a span of time is shown.
#pragma once

#include <string>

#include "platform/scene/node.h"
#include "platform/ui/text.h"

namespace hm::CExtension {

// Nothing happens when there is no object, or it has no label.
void SetText(Node* obj, std::string value);
inline void SetText(Node& obj, std::string value) {
    SetText(&obj, std::move(value));
}
inline void SetText(Text& objText, std::string value) {
    objText.text = std::move(value);
}

// `preFix`, then the minutes and seconds of `time` seconds.
void SetTimeText(Text& text, const std::string& preFix, int time);

// Two digits each. What is too large for the first field is dropped: 90 000 seconds are "01:00:00".
enum class TimeFields { MinutesSeconds, HoursMinutes, HoursMinutesSeconds };
std::string formatTime(int totalSeconds, TimeFields fields);

}  // namespace hm::CExtension
