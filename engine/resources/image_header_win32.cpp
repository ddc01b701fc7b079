// Reading an image's header on Windows: the wide-character API, so a pack
// in a folder with non-ASCII letters is found; only plain disk files.
#include "engine/resources/image_header.h"

#include <windows.h>

#include <algorithm>

#include "engine/resources/asset_limits.h"
#include "engine/storage/wide_path.h"

namespace reef {

namespace {
// As far as the POSIX reader looks for a JPEG's size.
constexpr std::int64_t kHeadBytes = 256 * 1024;

ImageHeader unreadable(const char* problem) {
    ImageHeader h;
    h.result = ImageHeader::Result::Broken;
    h.problem = problem;
    return h;
}

bool readAt(HANDLE f, std::int64_t offset, char* into, DWORD size, DWORD& got) {
    OVERLAPPED at{};
    at.Offset = DWORD(offset & 0xFFFFFFFF);
    at.OffsetHigh = DWORD(offset >> 32);
    return ReadFile(f, into, size, &got, &at) != 0;
}
}  // namespace

ImageHeader readImageHeader(const std::string& path) {
    // Backup semantics open a folder too, so it is told apart from a file.
    HANDLE f = CreateFileW(files::widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (f == INVALID_HANDLE_VALUE) return unreadable("cannot open");
    LARGE_INTEGER size{};
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(f) != FILE_TYPE_DISK || !GetFileInformationByHandle(f, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !GetFileSizeEx(f, &size)) {
        CloseHandle(f);
        return unreadable(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? "a folder, not a file" : "not a regular file");
    }
    if (std::uint64_t(size.QuadPart) > limits::kPictureFileBytes) {
        CloseHandle(f);
        ImageHeader h = unreadable("");
        h.result = ImageHeader::Result::TooLarge;
        h.problem = "file larger than " + std::to_string(limits::kPictureFileBytes) + " bytes";
        return h;
    }
    std::string head(std::size_t(std::min<std::int64_t>(size.QuadPart, kHeadBytes)), '\0');
    DWORD got = 0, tailGot = 0;
    const bool read = readAt(f, 0, head.data(), DWORD(head.size()), got);
    char tail[12] = {};
    const bool hasTail = size.QuadPart >= 12 && readAt(f, size.QuadPart - 12, tail, sizeof tail, tailGot) && tailGot == 12;
    CloseHandle(f);
    if (!read) return unreadable("cannot read");
    head.resize(got);
    return parseImageHeader(head, hasTail ? std::string_view(tail, 12) : std::string_view());
}

}  // namespace reef
