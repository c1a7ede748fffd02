#pragma once

#include <string>

namespace host {

// The manual page pelorin(6) in roff, made from the same tables as --help: the options, the
// window's keys and the exit statuses. `date` is the release's, YYYY-MM-DD.
std::string hostManPage(const std::string& version, const std::string& date);

}  // namespace host
