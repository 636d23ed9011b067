// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quintavo::bench {

// What a sample project folder holds. Nine entries in ten are projects the list shows;
// the tenth is, in turn, a file the mask leaves out, a hidden project or a folder whose
// name fits the mask (counted in the banner, never listed).
struct SampleContents {
    long long listed = 0;
    long long notMatching = 0;
    long long hidden = 0;
    long long folders = 0;

    long long total() const { return listed + notMatching + hidden + folders; }
    // What the banner counts: every entry whose name fits the mask.
    long long matching() const { return listed + hidden + folders; }
};

// The mix of `entries` names, without touching the disk.
SampleContents sampleContents(long long entries);

// Fills `folder` (made when missing) with `entries` empty entries named like real projects:
// Spanish words with accents, blanks and mixed letter case, so sorting does real work.
// Throws std::runtime_error when an entry cannot be made.
SampleContents fillSampleFolder(const std::string& folder, long long entries);

} // namespace quintavo::bench
