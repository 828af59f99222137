// The pill above the wheel. It shows the word as it is spelled, takes the colour of the verdict, and fades.
#pragma once

#include "platform/core/process_state.h"
#include "platform/scene/node.h"
#include "platform/ui/text.h"

namespace hm::crossword {

class TextPreview : public Behaviour {
public:
    static inline Ref<TextPreview>& instance = processState<Ref<TextPreview>>();

    Ref<Node> content;
    Ref<Node> backgroundRT;  // a theme word pill, which keeps to the width of its text
    Ref<Text> text;
    Color answerColor, validColor, wrongColor, existColor, defaultColor;

    std::string word;  // the wheel's letters, slot by slot

    // Shows the letters of these slots.
    void SetIndexes(const std::vector<int>& slots);

    void SetText(std::string shown) { text->text = std::move(shown); }
    const std::string& GetText() const { return text->text; }
    void ClearText() { SetText(""); }

    // An empty pill is never shown.
    void SetActive(bool active) { content->setActive(active && !GetText().empty()); }

    void SetAnswerColor() { paint(answerColor); }
    void SetValidColor() { paint(validColor); }
    void SetWrongColor() { paint(wrongColor); }
    void SetExistColor() { paint(existColor); }
    void SetDefaultColor() { paint(defaultColor); }

    void FadeIn();
    void FadeOut();
    void OnUpdate(float alpha) { content->alpha = alpha; }

    void onCreate() override { instance = this; }

private:
    void paint(Color color);
};

}  // namespace hm::crossword
