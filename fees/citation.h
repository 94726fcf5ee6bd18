#pragma once

#include <string>
#include <string_view>

namespace fees {

// The two documents whose rules the calculators apply.
enum class FeeDocument {
    LitigationFeeMeasures,  // 诉讼费用交纳办法
    LawyerFeeStandard,      // 律师服务收费临时标准
};

// A place in a fee document: an article ("第十三条") and optionally one of its
// items ("（一）"). The lawyer fee standard is cited by its numbered section,
// "一、办理民事、行政案件", and the section's item.
struct Citation {
    constexpr Citation() = default;
    constexpr Citation(FeeDocument document, std::string_view article, std::string_view item = {},
                       std::string_view paragraph = {}, std::string_view opening = {})
        : document(document), article(article), item(item), paragraph(paragraph), opening(opening)
    {
    }

    FeeDocument document = FeeDocument::LitigationFeeMeasures;
    std::string_view article;
    std::string_view item;  // empty when the article is cited as a whole
    // A paragraph (款) after the article's first, such as "第二款", and the
    // words that open it; both empty for the first paragraph and its items.
    std::string_view paragraph;
    std::string_view opening;

    friend bool operator==(const Citation&, const Citation&) = default;
};

// An article, and optionally its item, of the litigation fee measures.
constexpr Citation Measures(std::string_view article, std::string_view item = {})
{
    return {FeeDocument::LitigationFeeMeasures, article, item};
}

// How a citation reads: "第十三条第（一）项", "第十五条", "第十三条第二款",
// "一、办理民事、行政案件第（二）目".
std::string CitationText(const Citation& citation);

// Whether `paragraph` (UTF-8, one paragraph of the cited document) is the one
// that opens the cited article or section: after leading blanks it starts
// with the article's heading, followed by a blank or nothing. References to
// an article inside other paragraphs do not count. A later paragraph of an
// article is the one that starts with its opening words.
bool OpensCitation(std::string_view paragraph, const Citation& citation);

}  // namespace fees
