/*
 * Writes a citation as text and recognises the paragraph that opens the cited place. Both work on
 * UTF-8 bytes, and the recogniser skips leading blanks before it compares prefixes.
 */
#include "fees/citation.h"

namespace fees {
namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

std::string_view SkipBlanks(std::string_view text)
{
    for (;;) {
        if (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
            text.remove_prefix(1);
        } else if (text.substr(0, kIdeographicSpace.size()) == kIdeographicSpace) {
            // The ideographic space is several bytes in UTF-8 and must be removed whole, or the
            // next comparison would start inside a character.
            text.remove_prefix(kIdeographicSpace.size());
        } else {
            return text;
        }
    }
}

}  // namespace

std::string CitationText(const Citation& citation)
{
    std::string text(citation.article);
    text += citation.paragraph;
    if (!citation.item.empty()) {
        // The measures number items (项); the lawyer standard's sections hold
        // sub-items (目), as it says itself ("第一项第（二）目").
        text += "第";
        text += citation.item;
        text += citation.document == FeeDocument::LawyerFeeStandard ? "目" : "项";
    }
    return text;
}

bool OpensCitation(std::string_view paragraph, const Citation& citation)
{
    // An empty article would be a prefix of any paragraph.
    if (citation.article.empty())
        return false;
    const std::string_view text = SkipBlanks(paragraph);
    if (!citation.opening.empty())
        return text.substr(0, citation.opening.size()) == citation.opening;
    if (text.substr(0, citation.article.size()) != citation.article)
        return false;
    const std::string_view rest = text.substr(citation.article.size());
    // Something was skipped only if a blank follows the heading, so "第十三条 ..." matches and
    // "第十三条规定" does not.
    return rest.empty() || SkipBlanks(rest).size() < rest.size();
}

}  // namespace fees
