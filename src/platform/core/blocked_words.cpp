/*
 * Tells whether a word is on a scrambled list, or whether a listed word starts with some letters.
 * The list is unscrambled on the first question and kept as a sorted set, with a plural beside
 * each entry. Both questions put their input in lower case first, because the set holds only lower
 * case.
 */
#include "platform/core/blocked_words.h"

#include <set>
#include <string>

#include "platform/core/strings.h"

namespace hm {
namespace {

// In ROT13, so that nobody has to meet them while reading or searching the code: `tr a-z n-za-m`.
constexpr std::string_view kScrambled =
    "abbxl abbxvr alzcub anmv arteb artebrf artebvq arterff avt avttn avttneq avttnm avttre betl betnfz "
    "betvrf cbba cbbs cbbsgre cbea cbeab ceng chffl chffvrf chor chovp cnrqb cnxv crarf cravf cravyr crei "
    "crpxre crqb cunyyhf cunyyv cvff cvffre cvffrq cvffvat cvzc dhrre enaql encr encre encrq encvat "
    "encvfg ergneq ergneqrq erpghz erpgny erqfxva fbqbzl fchax fcnfgvp fcnm fcrez fcvp fcvpx fdhnj fnzob "
    "fpebghz fpebgn fpuybat frk frkl frkrq frkvat frkvre frzra fung funt funttrq fuvg fuvggl fuvggrq "
    "fuvgr fxnax fyhg fyhggl fzhg fzrtzn gbffre genaal gheq gjng gneq grfgrf grfgvf gvg gvggl gvggvrf "
    "ihyin intvan jbc jbt jgs jnax jnaxre jnaxrq jrapu jrgonpx juber juberq jubevat juvgrl lvq nahf nany "
    "nanyyl nefr nefrq nefrubyr nff nffubyr nob obare obbo obbol obbovr obyybpx ohgpu ohttre ohyyfuvg "
    "onfgneq onyyfl ovgpu ovgpul ovgpurq ovzob oybjwbo pbaqbz pbba pbbyvr pbpx pbvghf pbzzvr penc penccl "
    "penccre penccrq pergva phag phz phzzvat pubnq puvax pyvg qbhpur qlxr qnexl qnexvr qntb qntbrf qnza "
    "qnzzvg qvpx qvpxurnq qvyqb rebgvp rebgvpn shd shpx shpxre shpxrq shpxvat shx snaal sneg snegrq "
    "snegvat snt sntbg sevt snttbg srpx tbanq tbbx tbl tblvz tbqqnza tbyyvjbt tevatb tlc tlccrq tlcfl tvc "
    "tvcfl tvzc ubaxl ubaxvr ubbxre ubeal ubzb uhffl unwv uror vaprfg vawha wnc wrjrq wvfz wvmm xenhg "
    "xnssve xvxr xxx ynovn yrfob yrm yvovqb zbat zbatby zbyrfg zhynggb zvatr zvqtrg zvys";

const std::set<std::string>& blockedWords() {
    // The lambda runs once, on the first call, and later calls return the same set.
    static const auto words = [] {
        std::set<std::string> plain;
        // Splitting relies on one space between words, also where one quoted piece of the list
        // meets the next; without it two words would merge.
        for (std::string word : split(kScrambled, ' ')) {
            // Moves a letter by 13 places, up in the first half of the alphabet and down in the
            // second: 'a' becomes 'n' and 'z' becomes 'm'. This holds only for lower-case letters,
            // so the list may contain nothing else but spaces.
            for (char& letter : word) letter = static_cast<char>(letter < 'n' ? letter + 13 : letter - 13);
            // Decides the plural's ending: "box" would give "boxes" and "cat" would give "cats". A
            // plural that is also listed by itself does no harm, since a set keeps one copy.
            const bool hisses = word.ends_with('s') || word.ends_with('x') || word.ends_with("ch");
            plain.insert({word, word + (hisses ? "es" : "s")});
        }
        return plain;
    }();
    return words;
}

}  // namespace

// Only a match of the entire word counts; a listed word inside a longer one is not found.
bool isBlockedWord(std::string_view word) {
    return blockedWords().contains(toLower(word));
}

bool beginsBlockedWord(std::string_view letters) {
    const std::string beginning = toLower(letters);
    // Words with the same beginning stand together in sorted order, and lower_bound lands on the
    // first of them, so one look is enough. Among "cab" and "cot", the letters "co" land on "cot".
    // Empty letters match the first word and give true.
    const auto next = blockedWords().lower_bound(beginning);
    return next != blockedWords().end() && next->starts_with(beginning);
}

}  // namespace hm
