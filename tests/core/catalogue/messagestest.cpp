// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the user is shown: the folder messages by reason, and the full stop.
#include "core/catalogue/fullstop.h"
#include "core/catalogue/projectfolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintavo {
namespace {

using platform::FolderFailure;

// Checks two functions that build messages from their arguments alone. One turns the reason, the
// system's code and the step that failed into the text for a folder that cannot be entered; the
// other decides whether a text gains a closing full stop.
struct MessageCase {
    FolderFailure failure;
    int code;
    FailedStep step;
    std::string message;
};

TEST(EnterFailureMessageTest, MessagesFollowTheReason)
{
    // The step matters only for a missing folder or something that is not a folder. For the other
    // reasons both steps give the same text, and the code appears only under Other, where 5 gives
    // "I/O error 5".
    const std::vector<MessageCase> cases = {
        {FolderFailure::Missing, 2, FailedStep::Folder, "File not found"},
        {FolderFailure::NotAFolder, 20, FailedStep::Folder, "File not found"},
        {FolderFailure::Missing, 2, FailedStep::WayToFolder, "Invalid filename"},
        {FolderFailure::NotAFolder, 20, FailedStep::WayToFolder, "Invalid filename"},
        {FolderFailure::TooManyOpenFiles, 24, FailedStep::Folder, "Too many open files"},
        {FolderFailure::TooManyOpenFiles, 23, FailedStep::WayToFolder, "Too many open files"},
        {FolderFailure::AccessDenied, 13, FailedStep::Folder, "File access denied"},
        {FolderFailure::AccessDenied, 1, FailedStep::WayToFolder, "File access denied"},
        // Any other reason names the system's own number.
        {FolderFailure::Other, 5, FailedStep::Folder, "I/O error 5"},
        {FolderFailure::Other, 1920, FailedStep::WayToFolder, "I/O error 1920"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        EXPECT_EQ(enterFailureMessage({c.failure, c.code}, c.step), c.message);
    }
}

struct FullStopCase {
    std::string message;
    std::string shown;
};

TEST(FullStopTest, OnlyMessagesEndingAfterTheFullStopGainOne)
{
    // The last character decides by its place in ASCII. The slash, 0x2F, comes just after the full
    // stop, 0x2E, and gains one; the comma, 0x2C, comes before it and does not. An empty text
    // stays empty.
    const std::vector<FullStopCase> cases = {
        {"File not found", "File not found."},
        {"I/O error 13", "I/O error 13."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"Error (5)", "Error (5)"},
        {"Error ", "Error "},
        {"a,", "a,"},
        {"path/", "path/."},
        {"reason:", "reason:."},
        {"Acción", "Acción."},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("message \"" + c.message + "\"");
        EXPECT_EQ(withFullStop(c.message), c.shown);
    }
}

} // namespace
} // namespace quintavo
