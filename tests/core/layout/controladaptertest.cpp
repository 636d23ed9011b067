// SPDX-License-Identifier: GPL-3.0-or-later
// What every control decides over its toolkit's primitives: docking anew when its
// docking or bounds change, its font in points, and how a font nests in a change.
#include "core/layout/controladapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintavo::layout {
namespace {

// A toolkit control that writes each primitive the adapter calls into a shared log.
class LoggedControl final : public ControlAdapter {
public:
    LoggedControl(std::string name, std::vector<std::string>& log, LoggedControl* host = nullptr)
        : m_name(std::move(name))
        , m_log(log)
        , m_host(host)
    {
    }

    bool waitsForChangeEnd = false;
    int ppi = 96;

    Bounds bounds() const override { return m_bounds; }
    Size clientSize() const override { return {m_bounds.width, m_bounds.height}; }
    int pixelsPerInch() const override { return ppi; }
    std::vector<LayoutNode*> childNodes() override { return {}; }
    void place(const Bounds& b) override
    {
        m_bounds = b;
        write("place " + std::to_string(b.left) + " " + std::to_string(b.top) + " " + std::to_string(b.width) + " " +
              std::to_string(b.height));
    }
    void realign() override { write("realign"); }

protected:
    LayoutNode* dockingHost() const override { return m_host; }
    void makeFont() override { write("make " + std::to_string(layoutFont().height)); }
    void showFont() override { write("show " + std::to_string(layoutFont().height)); }
    bool fontWaitsForChangeEnd() const override { return waitsForChangeEnd; }
    void fontHeightChanged() override { write("height changed"); }
    void changeBegun() override { write("begun"); }
    void changeEnding() override { write("ending"); }
    void changeEnded() override { write("ended"); }

private:
    void write(const std::string& what) { m_log.push_back(m_name + ": " + what); }

    std::string m_name;
    std::vector<std::string>& m_log;
    LoggedControl* m_host;
    Bounds m_bounds;
};

using Log = std::vector<std::string>;

TEST(ControlAdapterTest, DockingOrBoundsChangedHaveTheHostDockAnew)
{
    Log log;
    LoggedControl host("host", log);
    LoggedControl bar("bar", log, &host);
    LoggedControl orphan("orphan", log);

    bar.setBounds({1, 2, 30, 40}); // free: only moved
    bar.setAlign(Align::Top);
    bar.setBounds({1, 1, 577, 32});
    bar.setAlign(Align::None); // leaving the docking docks the rest anew too
    orphan.setAlign(Align::Bottom);
    orphan.setBounds({0, 0, 5, 6}); // docked, but in none of ours
    EXPECT_EQ(log, (Log{"bar: place 1 2 30 40", "host: realign", "bar: place 1 1 577 32", "host: realign",
                        "host: realign", "orphan: place 0 0 5 6"}));
    EXPECT_EQ(orphan.align(), Align::Bottom);
}

TEST(ControlAdapterTest, FontInPointsAtTheScreensResolution)
{
    Log log;
    LoggedControl control("c", log);
    const struct {
        int ppi;
        int height;
        int points;      // read from the height
        int setPoints;   // then set
        int heightAfter; // the character height that gives
    } cases[] = {
        // 16 x 72 / 96 = 12; 9 x 96 / 72 = 12
        {96, -16, 12, 9, -12},
        // 13 x 72 / 96 = 9.75; 10 x 96 / 72 = 13.33
        {96, -13, 10, 10, -13},
        // 13 x 72 / 120 = 7.8; 10 x 120 / 72 = 16.67
        {120, -13, 8, 10, -17},
        // a cell height reads as negative points: 20 x 72 / 96 = 15; 8 x 96 / 72 = 10.67
        {96, 20, -15, 8, -11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        control.ppi = c.ppi;
        control.setFontHeight(c.height);
        EXPECT_EQ(control.fontPoints(), c.points);
        control.setFontPoints(c.setPoints);
        EXPECT_EQ(control.fontHeight(), c.heightAfter);
    }
}

TEST(ControlAdapterTest, AWindowWaitingForTheChangeEndIsShownItsFontOnce)
{
    const struct {
        bool waits;
        Log log;
    } cases[] = {
        {true,
         {"c: begun", "c: make -14", "c: height changed", "c: make 18", "c: height changed", "c: make -13",
          "c: height changed", "c: ending", "c: show -13", "c: ended"}},
        {false,
         {"c: begun", "c: make -14", "c: show -14", "c: height changed", "c: make 18", "c: show 18",
          "c: height changed", "c: make -13", "c: show -13", "c: height changed", "c: ending", "c: ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.waits);
        Log log;
        LoggedControl control("c", log);
        control.waitsForChangeEnd = c.waits;
        control.setLayoutFont({"Courier New", -12, false});
        log.clear();
        control.beginChange();
        control.setFontHeight(-14);
        control.beginChange(); // nested: only the outermost change counts
        control.setFontHeight(18);
        control.setFontHeight(18); // the height it has: nothing
        control.endChange();
        control.setFontHeight(-13);
        control.endChange();
        control.endChange(); // an end without a beginning
        EXPECT_EQ(log, c.log);
    }
}

TEST(ControlAdapterTest, OutsideAChangeAFontIsShownAtOnce)
{
    Log log;
    LoggedControl control("c", log);
    control.waitsForChangeEnd = true;
    control.setLayoutFont({"Courier New", -16, true});
    EXPECT_EQ(log, (Log{"c: make -16", "c: show -16", "c: height changed"}));
    EXPECT_TRUE(control.layoutFont().bold);
}

} // namespace
} // namespace quintavo::layout
