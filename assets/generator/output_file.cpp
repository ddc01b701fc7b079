/*
 * Puts finished content under a real name in two steps: fill a temporary in the target's own
 * folder, then rename it. TempFile owns the temporary and deletes it unless moveTo succeeded, so
 * an exception on the way leaves an existing target as it was.
 */
#include "output_file.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace lagoonetta::assets {
namespace fs = std::filesystem;

TempFile::TempFile(const fs::path& target, std::string_view suffix) {
    auto dir = target.parent_path();
    if (!dir.empty()) fs::create_directories(dir);
    // The pid keeps two runs on one folder from sharing a temporary.
    path_ = dir / ("." + target.filename().string() + ".tmp" + std::to_string(::getpid()) + std::string(suffix));
}

TempFile::~TempFile() {
    if (!moved_) {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
}

void TempFile::moveTo(const fs::path& target) {
    fs::rename(path_, target);
    // Set only after the rename worked; if that throws, the destructor still removes the
    // temporary.
    moved_ = true;
}

void writeFileAtomically(const fs::path& target, std::string_view content) {
    TempFile temp(target);
    {
        // The inner scope closes the stream before the rename below.
        std::ofstream out(temp.path(), std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + temp.path().string());
    }
    temp.moveTo(target);
}

void copyFileAtomically(const fs::path& source, const fs::path& target) {
    if (!fs::is_regular_file(source)) throw std::runtime_error("source file not found: " + source.string());
    TempFile temp(target);
    fs::copy_file(source, temp.path(), fs::copy_options::overwrite_existing);
    temp.moveTo(target);
}

}  // namespace lagoonetta::assets
