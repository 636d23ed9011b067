// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/javaprefs.h"

#include "core/jclic/javarules.h"
#include "platform/smallfile.h"
#include "posix/filedescriptor.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include <expat.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quintavo::platform {

namespace {

// A node's file is a few entries; anything far larger is not Java's.
constexpr std::size_t kMaxNodeFile = 1 << 20;

using Entries = std::map<std::string, std::string>;

std::string environmentText(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::optional<std::string> javaProperty(std::string_view property)
{
    return jclic::javaPropertyOption(property, environmentText("JAVA_TOOL_OPTIONS"),
                                     environmentText("JDK_JAVA_OPTIONS"), environmentText("_JAVA_OPTIONS"));
}

struct Account {
    std::string name;
    std::string home;
};

// The user as Java knows it: the password database's entry of the real user.
std::optional<Account> account()
{
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (found == nullptr)
        return std::nullopt;
    return Account{found->pw_name, found->pw_dir};
}

// Java keeps the user's tree under the folder java.util.prefs.userRoot names, by default
// the user home.
std::optional<std::string> userRoot()
{
    std::optional<std::string> base = javaProperty("java.util.prefs.userRoot");
    if (!base)
        base = javaUserHome();
    if (!base || base->empty())
        return std::nullopt;
    return *base + "/.java/.userPrefs";
}

std::string nodeFolder(const std::string& root, std::string_view node)
{
    return root + "/" + std::string(node);
}

// The parse of a node's file: a <map> of <entry key=".." value=".."/> and nothing else.
// The document type names Java's DTD, which is never fetched.
class NodeFileParser {
public:
    std::optional<Entries> parse(std::string_view text)
    {
        const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate("UTF-8"), XML_ParserFree);
        if (!parser)
            return std::nullopt;
        XML_SetUserData(parser.get(), this);
        XML_SetElementHandler(parser.get(), &NodeFileParser::start, &NodeFileParser::end);
        if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE) != XML_STATUS_OK
            || m_malformed || !m_sawMap)
            return std::nullopt;
        return std::move(m_entries);
    }

private:
    static void start(void* data, const XML_Char* name, const XML_Char** attributes)
    {
        auto& self = *static_cast<NodeFileParser*>(data);
        const std::string_view element(name);
        ++self.m_depth;
        if (self.m_depth == 1 && element == "map") {
            self.m_sawMap = true;
            return;
        }
        if (self.m_depth != 2 || element != "entry") {
            self.m_malformed = true;
            return;
        }
        const XML_Char* key = nullptr;
        const XML_Char* value = nullptr;
        for (const XML_Char** attribute = attributes; *attribute != nullptr; attribute += 2) {
            if (std::string_view(attribute[0]) == "key")
                key = attribute[1];
            else if (std::string_view(attribute[0]) == "value")
                value = attribute[1];
        }
        if (key == nullptr || value == nullptr)
            self.m_malformed = true;
        else
            self.m_entries[key] = value;
    }

    static void end(void* data, const XML_Char*)
    {
        --static_cast<NodeFileParser*>(data)->m_depth;
    }

    Entries m_entries;
    int m_depth = 0;
    bool m_sawMap = false;
    bool m_malformed = false;
};

void appendEscaped(std::string& out, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&': out.append("&amp;"); break;
        case '<': out.append("&lt;"); break;
        case '>': out.append("&gt;"); break;
        case '"': out.append("&quot;"); break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out.append("&#").append(std::to_string(static_cast<int>(c))).append(";");
            else
                out.push_back(c);
        }
    }
}

// A node's file laid out as Java writes it.
std::string nodeFileText(const Entries& entries)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                       "<!DOCTYPE map SYSTEM \"http://java.sun.com/dtd/preferences.dtd\">\n"
                       "<map MAP_XML_VERSION=\"1.0\">\n";
    for (const auto& [key, value] : entries) {
        text.append("  <entry key=\"");
        appendEscaped(text, key);
        text.append("\" value=\"");
        appendEscaped(text, value);
        text.append("\"/>\n");
    }
    return text.append("</map>\n");
}

// What the node's file holds: no entries when there is no file.
std::optional<Entries> readNodeFile(const std::string& folder)
{
    const std::string path = folder + "/prefs.xml";
    if (std::optional<std::string> text = readSmallRegularFile(path, kMaxNodeFile))
        return NodeFileParser().parse(*text);
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 && errno == ENOENT)
        return Entries{};
    return std::nullopt;
}

bool makeFolder(const std::string& path, mode_t mode)
{
    return ::mkdir(path.c_str(), mode) == 0 || errno == EEXIST;
}

// The user tree's folder, only the user's to enter, as Java makes it.
bool makeUserRoot(const std::string& root)
{
    if (!makeFolder(root.substr(0, root.rfind('/')), 0777))
        return false;
    if (::mkdir(root.c_str(), 0700) == 0)
        return ::chmod(root.c_str(), 0700) == 0;
    return errno == EEXIST;
}

bool makeNodeFolders(const std::string& root, std::string_view node)
{
    std::string folder = root;
    for (std::size_t start = 0; start <= node.size();) {
        const std::size_t end = std::min(node.find('/', start), node.size());
        folder.append("/").append(node.substr(start, end - start));
        if (!makeFolder(folder, 0777))
            return false;
        start = end + 1;
    }
    return true;
}

// Java's lock on the user's whole tree: a POSIX record lock over the file
// .user.lock.<user name>, which every Java program holds while it writes. Taken as Java
// takes it, a few tries apart, so a Java program writing now is waited for a moment.
class UserTreeLock {
public:
    UserTreeLock(const std::string& root, const std::string& userName)
        : m_file(::open((root + "/.user.lock." + userName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600))
    {
        if (m_file.get() < 0)
            return;
        auto pause = std::chrono::milliseconds(50);
        for (int attempt = 0; attempt < 5; ++attempt) {
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            if (::fcntl(m_file.get(), F_SETLK, &lock) == 0) {
                m_held = true;
                return;
            }
            if (errno != EACCES && errno != EAGAIN)
                return;
            std::this_thread::sleep_for(pause);
            pause *= 2;
        }
    }

    // Closing the file lets the lock go.
    bool held() const { return m_held; }

private:
    FileDescriptor m_file;
    bool m_held = false;
};

bool writeWhole(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Replaces the node's file at once: a reader sees the old file or the new one, whole.
bool replaceNodeFile(const std::string& folder, const std::string& text)
{
    const std::string temporary = folder + "/prefs.tmp";
    bool written = false;
    {
        const FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666));
        written = file.get() >= 0 && writeWhole(file.get(), text) && ::fsync(file.get()) == 0;
    }
    if (written && ::rename(temporary.c_str(), (folder + "/prefs.xml").c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

} // namespace

std::optional<std::string> javaUserHome()
{
    if (std::optional<std::string> home = javaProperty("user.home"))
        return home;
    if (std::optional<Account> user = account())
        return std::move(user->home);
    return std::nullopt;
}

std::string userLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (std::string name = environmentText(variable); !name.empty())
            return name;
    return {};
}

std::optional<std::map<std::string, std::string>> readUserPreferences(std::string_view node)
{
    const std::optional<std::string> root = userRoot();
    if (!root)
        return std::nullopt;
    return readNodeFile(nodeFolder(*root, node));
}

bool addUserPreferences(std::string_view node, const std::vector<std::pair<std::string, std::string>>& entries)
{
    const std::optional<std::string> root = userRoot();
    const std::optional<Account> user = account();
    if (!root || !user || !makeUserRoot(*root) || !makeNodeFolders(*root, node))
        return false;
    const UserTreeLock lock(*root, javaProperty("user.name").value_or(user->name));
    if (!lock.held())
        return false;
    const std::string folder = nodeFolder(*root, node);
    std::optional<Entries> stored = readNodeFile(folder);
    if (!stored)
        return false;
    bool added = false;
    for (const auto& [key, value] : entries)
        added |= stored->emplace(key, value).second;
    if (!added)
        return true;
    // Text Java could not read back (a name that is not UTF-8) would cost the user every
    // other preference of the node: Java sets such a file aside and starts it empty.
    const std::string text = nodeFileText(*stored);
    if (NodeFileParser().parse(text) != stored)
        return false;
    return replaceNodeFile(folder, text);
}

} // namespace quintavo::platform
