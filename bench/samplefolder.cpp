// SPDX-License-Identifier: GPL-3.0-or-later
#include "samplefolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace quintavo::bench {

namespace {

// Builds a reproducible sample folder in which an entry's kind and name follow from its index
// alone. fillSampleFolder walks the indexes, asks kindAt for the kind and sampleName for the name,
// and creates the entry. sampleContents walks the same indexes through kindAt without the disk, so
// its counts agree with what a fill creates.
enum class Kind { Listed, NotMatching, Hidden, Folder };

// Index 9 gives NotMatching, 19 Hidden, 29 Folder, and 39 starts over with NotMatching.
Kind kindAt(long long index)
{
    if (index % 10 != 9)
        return Kind::Listed;
    switch ((index / 10) % 3) {
    case 0:
        return Kind::NotMatching;
    case 1:
        return Kind::Hidden;
    default:
        return Kind::Folder;
    }
}

constexpr std::array<std::string_view, 16> kSubjects = {
    "Matemáticas", "lengua castellana", "Ciencias naturales", "inglés", "Música", "Educación física",
    "ÁLGEBRA", "geografía", "Historia de España", "ortografía", "Plástica", "cálculo mental",
    "Árboles y plantas", "el cuerpo humano", "Ñandúes del sur", "Valencià",
};

constexpr std::array<std::string_view, 8> kLevels = {
    "infantil", "Primer ciclo", "segundo ciclo", "tercer ciclo", "ESO 1º", "eso 2º", "Repaso", "avanzado",
};

// A fixed shuffle, so names do not come out of the folder already in order.
std::uint32_t scramble(std::uint64_t value)
{
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    return static_cast<std::uint32_t>(value);
}

std::string sampleName(long long index, Kind kind)
{
    const std::uint32_t mix = scramble(static_cast<std::uint64_t>(index));
    std::string name;
    if (kind == Kind::Hidden)
        name += '.';
    name += kSubjects[mix % kSubjects.size()];
    name += ' ';
    // Uses higher bits than the subject does, so the level is not tied to it.
    name += kLevels[(mix >> 8) % kLevels.size()];
    name += ' ';
    // The index keeps names unique when subject and level repeat; index 0 gives "Matemáticas
    // infantil 0.jclic.zip".
    name += std::to_string(index);
    // Hidden entries and folders get the project ending too, which is why matching() counts them.
    name += kind == Kind::NotMatching ? ".txt" : ".jclic.zip";
    return name;
}

// Call straight after the failed system call, since the reason is read from errno.
[[noreturn]] void fail(const std::string& what, const std::string& path)
{
    throw std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

} // namespace

SampleContents sampleContents(long long entries)
{
    SampleContents contents;
    for (long long index = 0; index < entries; ++index) {
        switch (kindAt(index)) {
        case Kind::Listed:
            ++contents.listed;
            break;
        case Kind::NotMatching:
            ++contents.notMatching;
            break;
        case Kind::Hidden:
            ++contents.hidden;
            break;
        case Kind::Folder:
            ++contents.folders;
            break;
        }
    }
    return contents;
}

SampleContents fillSampleFolder(const std::string& folder, long long entries)
{
    // Makes only the last path component, so the parent must exist; a folder already there is
    // reused with its contents.
    if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
        fail("cannot make", folder);
    for (long long index = 0; index < entries; ++index) {
        const Kind kind = kindAt(index);
        const std::string path = folder + "/" + sampleName(index, kind);
        if (kind == Kind::Folder) {
            if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST)
                fail("cannot make", path);
            continue;
        }
        const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor < 0)
            fail("cannot make", path);
        close(descriptor);
    }
    // Computed from the count, not read back, so leftovers of an earlier, larger fill are not
    // included.
    return sampleContents(entries);
}

} // namespace quintavo::bench
