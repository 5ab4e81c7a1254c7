/*
 * Turns CSV text into rows that map a column name to its cell. The text is cut from the front: the
 * first line gives the columns, then line after line is taken until nothing is left, and each is
 * split into views that are copied only when a cell is stored. The names that ParseColumns returns
 * are such views, so the caller's text must outlive them.
 */
#include "framework/data/tables/csv_parser.h"

#include <algorithm>

#include "foundation/values/format.h"
#include "foundation/values/text.h"
#include "platform/assets/text_asset.h"

namespace CSVParser {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kQuote = '"';

// A two-character line end leaves an empty line behind, which is skipped like any other.
std::string_view TakeLine(std::string_view& a_oText) {
    // Without a further line end the search gives npos, so the line is all that is left, and the
    // min below stops the removal at the end of the text.
    const std::string_view oLine = a_oText.substr(0, a_oText.find_first_of("\r\n"));
    a_oText.remove_prefix(std::min(oLine.size() + 1, a_oText.size()));
    return oLine;
}

// A comma is outside quotes when an even number of them follows it.
std::vector<std::string_view> SplitCells(std::string_view a_oLine) {
    std::vector<std::string_view> oCellList;
    // Counted up front, so that one pass is enough. In "a,b",c the first comma still has one quote
    // after it and stays in the cell; the second has none and splits.
    auto nNumQuotesLeft = std::ranges::count(a_oLine, kQuote);
    std::size_t nBegin = 0;
    for (std::size_t i = 0; i < a_oLine.size(); ++i) {
        if (a_oLine[i] == kQuote) {
            --nNumQuotesLeft;
        } else if (a_oLine[i] == ',' && nNumQuotesLeft % 2 == 0) {
            oCellList.push_back(a_oLine.substr(nBegin, i - nBegin));
            nBegin = i + 1;
        }
    }
    // The last cell has no comma behind it. Even an empty line gives one empty cell, so Parse may
    // call front() on the result.
    oCellList.push_back(a_oLine.substr(nBegin));
    return oCellList;
}

std::string ReadCell(std::string_view a_oCell) {
    // Only the quotes at both ends go; those inside stay. For a cell of nothing but quotes this
    // removes everything, and the npos + 1 below wraps to 0, which leaves an empty cell.
    a_oCell.remove_prefix(std::min(a_oCell.find_first_not_of(kQuote), a_oCell.size()));
    a_oCell = a_oCell.substr(0, a_oCell.find_last_not_of(kQuote) + 1);
    if (const auto oInt = CExtension::ExToTryIntVal(a_oCell)) {
        return std::to_string(*oInt);
    }
    if (const auto oFlt = CExtension::ExToTryFltVal(a_oCell)) {
        return CFunc::Format("{0}", *oFlt);
    }
    return CAccessExtension::ExGetReplaceStr(a_oCell, "\\n", "\n");
}

// Left in place, the mark would become part of the first column's name, and a lookup of that name
// would fail.
std::string_view SkipByteOrderMark(std::string_view a_oCSVStr) {
    return a_oCSVStr.starts_with(kByteOrderMark) ? a_oCSVStr.substr(kByteOrderMark.size()) : a_oCSVStr;
}

}  // namespace

std::vector<Row> Parse(std::string_view a_oCSVStr) {
    a_oCSVStr = SkipByteOrderMark(a_oCSVStr);
    const auto oColumnList = SplitCells(TakeLine(a_oCSVStr));
    std::vector<Row> oRowList;
    while (!a_oCSVStr.empty()) {
        const auto oCellList = SplitCells(TakeLine(a_oCSVStr));
        if (oCellList.front().empty()) {
            continue;
        }
        Row& oRow = oRowList.emplace_back();
        // Cells beyond the named columns are dropped. With two columns of one name, the later cell
        // wins.
        for (std::size_t i = 0; i < std::min(oColumnList.size(), oCellList.size()); ++i) {
            oRow[std::string(oColumnList[i])] = ReadCell(oCellList[i]);
        }
    }
    return oRowList;
}

std::vector<std::string_view> ParseColumns(std::string_view a_oCSVStr) {
    a_oCSVStr = SkipByteOrderMark(a_oCSVStr);
    return SplitCells(TakeLine(a_oCSVStr));
}

std::vector<Row> ParseFromRes(const std::string& a_oFilePath) {
    return Parse(engine::assets::Require<engine::TextAsset>(a_oFilePath)->Bytes());
}

}  // namespace CSVParser
