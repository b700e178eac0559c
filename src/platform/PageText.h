#pragma once

#include <string>
#include <string_view>
#include <vector>

// One run of a web page's text.
struct PageBlock {
    enum class Kind { Heading, Paragraph, ListItem, Message };

    Kind Is = Kind::Paragraph;
    std::string Text;
    // For a link to "duskring://PATH", by which a page speaks to the game: the path.
    std::string Path;

    bool operator==(const PageBlock&) const = default;
};

// The words that a browser would show of an HTML page, which may be malformed or hostile. A very long page is cut.
std::vector<PageBlock> ReadPageText(std::string_view html);
