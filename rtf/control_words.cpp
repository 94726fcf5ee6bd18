/*
 * Maps the name of an RTF control word to its meaning for the reader, by binary search in a
 * constant table. A compile-time check of the table's order guards that search. Lookups change no
 * state and allocate nothing, and an unlisted name is an ordinary result rather than an error.
 */
#include "rtf/control_words.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace rtf {

namespace {

struct Entry {
    // Without the backslash or the numeric parameter: \b and \b0 both need the entry "b".
    std::string_view name;
    ControlWord meaning;
};

constexpr ControlWord dest{Word::Destination};

// Sorted by name for binary search.
constexpr std::array kWords = std::to_array<Entry>({
    {"aftncn", dest},
    {"aftnsep", dest},
    {"aftnsepc", dest},
    {"author", dest},
    {"b", {Word::Bold}},
    {"background", dest},
    {"bin", {Word::Binary}},
    {"bkmkend", dest},
    {"bkmkstart", dest},
    {"bullet", {Word::Character, 0x2022}},
    {"cell", {Word::Tab}},
    {"colortbl", dest},
    {"comment", dest},
    {"datastore", dest},
    {"docvar", dest},
    {"emdash", {Word::Character, 0x2014}},
    {"emspace", {Word::Character, 0x2003}},
    {"endash", {Word::Character, 0x2013}},
    {"enspace", {Word::Character, 0x2002}},
    {"falt", dest},
    {"filetbl", dest},
    {"fldinst", dest},
    {"fonttbl", dest},
    {"footer", dest},
    {"footerf", dest},
    {"footerl", dest},
    {"footerr", dest},
    {"footnote", dest},
    {"fs", {Word::FontSize}},
    {"ftncn", dest},
    {"ftnsep", dest},
    {"ftnsepc", dest},
    {"generator", dest},
    {"header", dest},
    {"headerf", dest},
    {"headerl", dest},
    {"headerr", dest},
    {"i", {Word::Italic}},
    {"info", dest},
    {"keywords", dest},
    {"latentstyles", dest},
    {"ldblquote", {Word::Character, 0x201C}},
    {"line", {Word::Line}},
    {"listoverridetable", dest},
    {"listtable", dest},
    {"lquote", {Word::Character, 0x2018}},
    {"nonshppict", dest},
    {"objdata", dest},
    {"object", dest},
    {"operator", dest},
    {"page", {Word::Paragraph}},
    {"par", {Word::Paragraph}},
    {"pict", dest},
    {"plain", {Word::Plain}},
    {"pnseclvl", dest},
    {"qmspace", {Word::Character, 0x2005}},
    {"rdblquote", {Word::Character, 0x201D}},
    {"revtbl", dest},
    {"row", {Word::Paragraph}},
    {"rquote", {Word::Character, 0x2019}},
    {"rsidtbl", dest},
    {"sect", {Word::Paragraph}},
    {"shp", dest},
    {"shpinst", dest},
    {"stylesheet", dest},
    {"subject", dest},
    {"tab", {Word::Tab}},
    {"template", dest},
    {"themedata", dest},
    {"title", dest},
    {"u", {Word::Unicode}},
    {"uc", {Word::UnicodeSkip}},
    {"userprops", dest},
    {"xmlnstbl", dest},
    {"zwj", {Word::Character, 0x200D}},
    {"zwnj", {Word::Character, 0x200C}},
});

constexpr bool sorted()
{
    for (std::size_t i = 1; i < kWords.size(); ++i) {
        // Strictly less, so a duplicate name stops the build just as a misplaced one does. A
        // prefix sorts before its extensions, as "footer" before "footerf".
        if (!(kWords[i - 1].name < kWords[i].name))
            return false;
    }
    return true;
}
static_assert(sorted(), "control words must stay sorted");

}  // namespace

ControlWord LookUp(std::string_view name)
{
    // Gives the first entry whose name is not less than the one sought. For "bold" that is
    // "bullet", so the name still has to be compared for equality.
    const auto it = std::lower_bound(kWords.begin(), kWords.end(), name,
                                     [](const Entry &e, std::string_view n) { return e.name < n; });
    // The end test comes first because a name sorting after "zwnj" leaves nothing to dereference.
    // Matching is case-sensitive: "PAR" does not find "par".
    if (it != kWords.end() && it->name == name)
        return it->meaning;
    // The member defaults make this Word::Unknown with character 0.
    return {};
}

}  // namespace rtf
