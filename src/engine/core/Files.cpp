#include "engine/core/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "engine/core/Runtime.h"

namespace Engine::Files {
namespace {

Path UserDataFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "marlo"), &SDL_free);
    if (!folder) {
        throw std::runtime_error(std::string("There is no folder for the player's data: ") + SDL_GetError());
    }
    return Path(folder.get()).parent_path();
}

struct Folders : System {
    Folders() {
        std::error_code ignored;  // Whoever writes there reports the failure.
        std::filesystem::create_directories(data, ignored);
    }

    Path data = Runtime::Options().dataFolder.empty() ? UserDataFolder()
                                                      : std::filesystem::absolute(Runtime::Options().dataFolder);
};

class Descriptor {
public:
    Descriptor(const Path& path, int flags) : m_path(path), m_number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        Check(m_number >= 0);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(m_number); }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(m_number, bytes.data(), bytes.size());
            Check(written >= 0 || errno == EINTR);
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
    }
    void Flush() const { Check(fsync(m_number) == 0); }

private:
    void Check(bool isOk) const {
        if (!isOk) {
            throw std::system_error(errno, std::generic_category(), "Cannot write " + m_path.string());
        }
    }

    Path m_path;
    int m_number;
};

}  // namespace

const Path& DataFolder() { return Runtime::Service<Folders>().data; }

const Path& AssetsFolder() { return Runtime::Options().assetFolders.back(); }

Path DefaultAssetsFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), &SDL_free);
    return (Path(programFolder ? programFolder.get() : ".") / ".." / "assets").lexically_normal();
}

bool IsSafeRelativePath(std::string_view name) {
    const std::string framed = "/" + std::string(name) + "/";
    const auto holds = [&](std::string_view part) { return framed.find(part) != std::string::npos; };
    return !holds("//") && !holds("/./") && !holds("/../") && !holds({"\0", 1});
}

std::optional<std::string> Read(const Path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

void Replace(const Path& file, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    const Path draft = file.string() + ".tmp";
    try {
        const Descriptor descriptor(draft, O_WRONLY | O_CREAT | O_TRUNC);
        descriptor.Write(bytes);
        descriptor.Flush();
        std::filesystem::rename(draft, file);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
}

}  // namespace Engine::Files
