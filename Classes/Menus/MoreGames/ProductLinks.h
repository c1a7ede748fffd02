#pragma once

#include <optional>
#include <string>

// The store pages of the maker's other products, as the promotion screens open them: a table
// link carries the marker "/urlChecker", and the page is the link up to the marker.
namespace ProductLinks {

constexpr const char* kMarker = "/urlChecker";
constexpr int kMaxAttempts = 10;
constexpr const char* kSorryTitle = "Sorry.";
constexpr const char* kSorryText = "Failed loading page. Please try again later.";

// Reads row `row`'s link until it carries the marker, counting every read in `attempts`, while
// `attempts` is below kMaxAttempts (one read at least). None when no read had the marker.
std::optional<std::string> find(int row, int& attempts);
// The box that says a page could not be had.
void showSorry();

}  // namespace ProductLinks
