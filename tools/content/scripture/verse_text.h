// Turns the marked-up source of a verse into the text a player reads. Only spacing and punctuation are
// ever touched; no word of the verse changes.
#pragma once

#include <string>
#include <string_view>

namespace hm::content {

// One line of text from OSIS markup, without footnotes, titles, speakers' names or "Selah".
std::string stripMarkup(std::string_view osis);

// A speech or an aside often spans verses, which leaves a single verse with half a pair of quotation
// marks or brackets. Apostrophes are not marks, and always stay.
//
// For an excerpt that is to read as a sentence of its own: drops each half pair.
std::string dropUnpairedMarks(std::string_view text);

// For a whole verse: keeps its marks, and opens at its start what closes in it but began earlier, and
// closes at its end what goes on after it, so that a speech framed by narration stays marked. A new paragraph
// of the speech opens its marks again in the source (“‘You shall not steal. “‘You shall not lie.); one line
// has no paragraphs, so such a repeated opening is dropped.
std::string pairMarksAtEdges(std::string_view text);

// Whether a text opens again, within itself, a speech that is still open.
bool reopensASpeech(std::string_view text);

// Whether every quotation mark and bracket has its partner, nested in order.
bool marksPair(std::string_view text);

// The word by which a verse shows that it goes on with a sentence begun in the verse before, or "" when it
// starts a sentence of its own. The source begins such a verse in lower case, and then with a word that
// cannot lead a sentence: "rejoicing in hope", "while we don’t look", "that if you confess", a relative after
// a preposition, "to whom God was pleased", or after a short phrase, "above all, taking up". A lower-case
// "for", "but" or "let’s" leads a whole clause and is fine.
std::string dependentOpening(std::string_view text);

// For a verse cut from a longer sentence: a capital first, and a full stop in place of a last comma,
// colon, semicolon or dash.
std::string asSentence(std::string_view text);

}  // namespace hm::content
