// An asset file opened for a library that reads as it goes, on Windows:
// the wide-character API (a pack under a folder with non-ASCII letters),
// the checks made on what was opened, then a C runtime descriptor of it.
#include "engine/resources/asset_file.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdint>

#include "engine/storage/handle_win32.h"
#include "engine/storage/wide_path.h"

namespace reef {

int openAsset(const std::string& path, AssetKind kind, std::string& problem) {
    // Backup semantics open a folder too, so it is told apart from a file.
    files::Handle f(CreateFileW(files::widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!f.ok()) {
        problem = files::windowsErrorText(GetLastError());
        return -1;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(f.get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(f.get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        problem = info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? "a folder, not a file" : "not a regular file";
        return -1;
    }
    const std::uint64_t size = std::uint64_t(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
    if (size > assetBudget(kind)) {
        problem = "larger than " + std::to_string(assetBudget(kind)) + " bytes";
        return -1;
    }
    const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(f.get()), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        problem = "cannot open";
        return -1;
    }
    f.release();  // the descriptor owns it now
    return fd;
}

}  // namespace reef
