#pragma once
// Every output is written to a hidden temporary beside it and renamed into
// place, so an interrupted run never leaves half a file under a real name.

#include <filesystem>
#include <string_view>

namespace lagoonetta::assets {

class TempFile {
public:
    // A temporary next to `target` (its folder is created); `suffix` lets
    // tools that go by extension (sox) see the format they should write.
    TempFile(const std::filesystem::path& target, std::string_view suffix = {});
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Renames the temporary onto `target`; throws std::filesystem::filesystem_error.
    void moveTo(const std::filesystem::path& target);

private:
    std::filesystem::path path_;
    bool moved_ = false;
};

void writeFileAtomically(const std::filesystem::path& target, std::string_view content);
void copyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace lagoonetta::assets
