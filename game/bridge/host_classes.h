#pragma once
// Where the host's Java classes live. Both names are build settings; this
// is the only place the game reads them.
#include <string>
#include <string_view>

namespace bridge {

// The host package in slash form.
std::string_view hostPackage();
// Simple name of the host's analytics class.
std::string_view analyticsClassName();
// Class path of a host class from its simple name ("AppActivity").
std::string hostClassPath(std::string_view simpleName);

}  // namespace bridge
