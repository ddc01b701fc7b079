#pragma once
// Hands an address to the system browser, never through a shell.
#include <functional>
#include <string_view>

namespace reef {

void openURL(std::string_view url);
// Where addresses go: by default they are only traced; the desktop program
// installs the browser launcher.
void setUrlHandler(std::function<void(std::string_view)> handler);
// Starts the desktop's opener program with the address as one argument.
bool launchBrowser(std::string_view url);

}  // namespace reef
