// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "controls/button.h"
#include "controls/combobox.h"
#include "controls/filelistbox.h"
#include "controls/geometry.h"
#include "controls/panel.h"
#include "controls/panelaccessible.h"
#include "core/layout/designedlayout.h"
#include "core/layout/rescalepass.h"
#include "cursor/curfile.h"
#include "cursor/cursortable.h"
#include "programstarter.h"
#include "resizer/resizerpanel.h"

#include "core/catalogue/installlayout.h"
#include "core/catalogue/projectcount.h"
#include "core/launch/installertable.h"
#include "core/player/choicestart.h"

#include "platform/executable.h"

#include <QEvent>
#include <QPixmap>

#include <stdexcept>

namespace quintavo {

namespace {

// Builds the launcher's window from the layout tables and turns what the user does into program
// starts. The constructor makes, scales and connects the controls; openInstall() then finds the
// base folder, and loadInstallFolder() fills the list, the cursor and the count from it. Choosing
// a project or pressing the install button asks the core rules what to start and hands the answer
// to the program starter. m_session carries the base folder from the loading step to those
// handlers.
constexpr int kCustomCursor = 1;

QString qtText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor qtColour(const layout::design::Colour& colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

// The name and bounds every control takes first.
void takeDesign(QWidget& widget, const layout::design::ControlDesign& design)
{
    widget.setObjectName(qtText(design.name));
    widget.setGeometry(toRect(design.bounds));
}

// Changes one role in a copy of the widget's palette and sets the copy back, so the other roles
// keep their colours.
void setColor(QWidget& widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget.palette();
    palette.setColor(role, color);
    widget.setPalette(palette);
}

} // namespace

MainWindow::MainWindow(CursorTable& screenCursors, QWidget* parent)
    : QWidget(parent)
    , m_screenCursors(screenCursors)
    , m_starter(new ProgramStarter(this))
{
    loadDesign();
    layout::scaleDesignForScreen(*contentPanel);
    wireEvents();
    // Comes last, so the resizer hears that the design is loaded only once scaling has settled the
    // geometry.
    contentPanel->resizer().designLoaded();
}

MainWindow::~MainWindow() = default;

QString MainWindow::caption()
{
    return QString::fromStdString(texts::windowCaption(QUINTAVO_WEB_ADDRESS));
}

void MainWindow::loadDesign()
{
    using namespace layout::design;
    setWindowTitle(caption());
    move(kWindow.left, kWindow.top);
    // The window is still hidden, so Qt holds the resize event back until it is shown. By then
    // contentPanel, which resizeEvent() uses, has been made.
    resize(kWindow.clientSize.width, kWindow.clientSize.height);
    setWindowState(Qt::WindowMaximized);

    // A null parent stands for the window itself, which then becomes the control's Qt parent and
    // so its owner.
    makeControls([this](ControlKind kind, Control* parent, const ControlDesign& designed) -> Control& {
        return makeControl(kind, parent != nullptr ? parent->widget() : *this, designed);
    });
    // The content panel keeps the standard arrow rather than take the window's cursor.
    contentPanel->setCursor(Qt::ArrowCursor);

    // What screen readers announce: the buttons say their texts and the panels their
    // captions; the exit panel is pressed like the button it looks like.
    for (const AccessibleDesign& described : kAccessibility)
        describeForScreenReaders(controlFor(*described.control).widget(), described);

    // Docking comes last, so the bars stack in the order of their designed tops.
    for (const ControlDesign* docked : kDockOrder)
        controlFor(*docked).setAlign(docked->dock);

    // Links neighbours into a chain: for a, b, c it sets a to b, then b to c. Starting at 1 means
    // a table with a single entry links nothing.
    for (std::size_t i = 1; i < kTabOrder.size(); ++i)
        setTabOrder(&controlFor(*kTabOrder[i - 1]).widget(), &controlFor(*kTabOrder[i]).widget());
}

Control& MainWindow::makeControl(layout::design::ControlKind kind, QWidget& parent,
                                 const layout::design::ControlDesign& designed)
{
    using layout::design::ControlKind;
    switch (kind) {
    case ControlKind::ResizerPanel:
    case ControlKind::Panel: {
        // A ResizerPanel is a Panel too, so both kinds share the set-up below.
        Panel* panel = kind == ControlKind::ResizerPanel ? new ResizerPanel(&parent) : new Panel(&parent);
        takeDesign(*panel, designed);
        panel->setColor(qtColour(designed.colour));
        panel->setLayoutFont(designed.font);
        panel->setBevels(designed.outerBevel, designed.innerBevel);
        if (!designed.text.empty())
            panel->setCaption(qtText(designed.text));
        return *panel;
    }
    case ControlKind::List: {
        auto* list = new FileListBox(&parent);
        takeDesign(*list, designed);
        setColor(*list, QPalette::Base, qtColour(designed.colour));
        list->setLayoutFont(designed.font);
        list->setMask(std::string(kProjectMask));
        list->setItemHeight(layout::design::kWindow.listItemHeight);
        return *list;
    }
    case ControlKind::Button: {
        auto* button = new Button(&parent);
        takeDesign(*button, designed);
        button->setColor(designed.colour);
        button->setLayoutFont(designed.font);
        button->setFrame(designed.buttonFrame);
        button->setText(qtText(designed.text));
        return *button;
    }
    case ControlKind::Combo: {
        auto* choice = new ComboBox(&parent);
        // Name and bounds are set here rather than through takeDesign(), so that the font and the
        // designed height are in place before the geometry is applied.
        choice->setObjectName(qtText(designed.name));
        choice->setLayoutFont(designed.font);
        choice->setDesignedHeight(designed.bounds.height);
        choice->setGeometry(toRect(designed.bounds));
        for (const InstallerRow& row : kInstallers)
            choice->addItem(qtText(row.choice));
        // Set after the rows are added, so the designed text has the last word on what the box
        // shows.
        choice->setCurrentText(qtText(designed.text));
        return *choice;
    }
    }
    // Reached only by a kind that no case handles, since the cases all return.
    throw std::logic_error("a control of no known kind");
}

void MainWindow::wireEvents()
{
    connect(projectList, &FileListBox::userSelected, this, [this] { onProjectChosen(); });
    connect(exitPanel, &Panel::clicked, this, [this] { onExitClicked(); });
    connect(installButton, &Button::clicked, this, [this] { onInstallClicked(); });
}

// The base folder must be stored first, because loadInstallFolder() builds its paths from
// m_session.
void MainWindow::openInstall()
{
    m_session.baseFolder = deriveBaseFolder(platform::executablePath());
    loadInstallFolder();
}

void MainWindow::loadInstallFolder()
{
    // The list gets its folder before anything else, as showProjectCount() further down reads the
    // count from the list.
    projectList->assignFolder(installPath(m_session.baseFolder, kProjectFolder));
    m_jclicAnswers.start(installPath(m_session.baseFolder, kProjectFolder));

    // A missing or malformed cursor file is no error: nothing is stored, and the lookup that
    // follows gives whatever the table holds under this number, or the arrow.
    if (std::optional<CursorImage> image = readCursorFile(installPath(m_session.baseFolder, kCursorFile)))
        m_screenCursors.setCursor(kCustomCursor, QCursor(QPixmap::fromImage(image->image), image->hotspot.x(),
                                                         image->hotspot.y()));
    const QCursor cursor = m_screenCursors.cursor(kCustomCursor);
    setCursor(cursor);
    // The content panel has a cursor of its own, which the controls inside it would inherit in
    // place of the window's. The listed ones are therefore given the cursor directly.
    for (const layout::design::ControlDesign* shown : layout::design::kCursorControls)
        controlFor(*shown).setControlCursor(cursor);

    // Called directly this once, because the signal that refreshes the count is connected only
    // afterwards.
    showProjectCount();
    // From now on the count follows the folder with the list.
    connect(projectList, &FileListBox::projectCountChanged, this, &MainWindow::showProjectCount);
}

void MainWindow::showProjectCount()
{
    banner->setCaption(QString::fromStdString(bannerText(projectList->projects().count())));
}

void MainWindow::onProjectChosen()
{
    const player::ChoiceStart start
        = player::chooseFromList(m_session, projectList->projects().mask(), projectList->selectedFilePath())
              .lookUp(m_browserPlayer);
    // The two parts are tested apart, so a choice may start a program, open a page, do both or do
    // nothing. With both, the program is queued first and the starter keeps that order.
    if (start.program)
        m_starter->start(*start.program);
    if (start.pageAddress)
        m_starter->openUrl(*start.pageAddress);
}

void MainWindow::onExitClicked()
{
    close();
}

void MainWindow::onInstallClicked()
{
    // The choice is passed as a function, so the box's text is read when installerStarts() calls
    // it. The commands that come back are queued in their order; an empty result starts nothing.
    for (const platform::ProgramCommand& installer :
         installerStarts(m_session.baseFolder, [this] { return installerChoice->currentText().toStdString(); }))
        m_starter->start(installer);
}

// Reports on four kinds of background work without waiting for them. A patience of 0 makes
// finish() answer at once, and as it gives false while a start is still to be made, its answer is
// negated.
WorkUnderWay MainWindow::workUnderWay()
{
    // The starts are asked first: a choice's start makes the player's server.
    const bool starting = !m_starter->finish(std::chrono::milliseconds(0));
    return {starting, projectList->readsUnderWay(), m_jclicAnswers.underWay(), m_browserPlayer.servingUnderWay()};
}

void MainWindow::onFirstActivation()
{
    projectList->setFocus(Qt::ActiveWindowFocusReason);
}

bool MainWindow::event(QEvent* event)
{
    // QWidget handles the event first, so the focus set below comes after Qt's own activation
    // work. Its result is returned unchanged.
    const bool handled = QWidget::event(event);
    // The window's activation handler runs once, when the focus first enters it; later
    // returns leave the focus where it was.
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        // Set before the call, so another activation arriving while the focus moves cannot run the
        // handler again.
        m_activated = true;
        onFirstActivation();
    }
    return handled;
}

void MainWindow::resizeEvent(QResizeEvent*)
{
    // The content panel is kept as large as the window, and its own resize event is what carries
    // the new size on to the controls inside it.
    contentPanel->setGeometry(rect());
}

} // namespace quintavo
