// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "controls/button.h"
#include "controls/combobox.h"
#include "controls/filelistbox.h"
#include "controls/geometry.h"
#include "controls/panel.h"
#include "controls/panelaccessible.h"
#include "core/layout/comboboxsize.h"
#include "core/layout/designedlayout.h"
#include "core/layout/rescalepass.h"
#include "cursor/curfile.h"
#include "cursor/cursortable.h"
#include "programstarter.h"
#include "resizer/resizerpanel.h"

#include "core/catalogue/clickrule.h"
#include "core/catalogue/installlayout.h"
#include "core/catalogue/projectcount.h"
#include "core/launch/installertable.h"
#include "core/player/choicestart.h"

#include "platform/executable.h"

#include <QEvent>
#include <QPixmap>

#include <tuple>
#include <utility>

namespace quintavo {

namespace {

constexpr int kCustomCursor = 1;

QString qtText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor qtColour(const layout::design::Colour& colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

FontSpec fontSpec(const layout::design::Font& font)
{
    return FontSpec{qtText(font.family), font.height, font.bold};
}

// The name and bounds every control takes first.
void takeDesign(QWidget& widget, const layout::design::ControlDesign& design)
{
    widget.setObjectName(qtText(design.name));
    widget.setGeometry(toRect(design.bounds));
}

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
    layout::scaleDesignForScreen(contentPanel->node());
    wireEvents();
    contentPanel->resizer().designLoaded();
}

MainWindow::~MainWindow() = default;

QString MainWindow::caption()
{
    return QString::fromStdString(layout::design::windowCaption(QUINTAVO_WEB_ADDRESS));
}

void MainWindow::loadDesign()
{
    const layout::design::WindowDesign& window = layout::design::kWindow;
    setWindowTitle(caption());
    move(window.left, window.top);
    resize(window.clientSize.width, window.clientSize.height);
    setWindowState(Qt::WindowMaximized);

    contentPanel = new ResizerPanel(this);
    takeDesign(*contentPanel, window.contentPanel);
    contentPanel->setColor(qtColour(window.contentPanel.colour));
    contentPanel->setBevels(window.contentPanel.outerBevel, window.contentPanel.innerBevel);
    // The content panel keeps the standard arrow rather than take the window's cursor.
    contentPanel->setCursor(Qt::ArrowCursor);

    // Children in creation order: the list, the banner, the exit panel, the bottom bar.
    projectList = new FileListBox(contentPanel);
    takeDesign(*projectList, window.projectList);
    setColor(*projectList, QPalette::Base, qtColour(window.projectList.colour));
    projectList->setFontSpec(fontSpec(window.projectList.font));
    projectList->setMask(std::string(kProjectMask));
    projectList->setItemHeight(window.listItemHeight);

    banner = new Panel(contentPanel);
    exitPanel = new Panel(contentPanel);
    installBar = new Panel(contentPanel);
    for (const auto& [panel, designed] : {std::pair{banner, &window.banner},
                                          std::pair{exitPanel, &window.exitPanel}, std::pair{installBar, &window.installBar}}) {
        takeDesign(*panel, *designed);
        panel->setColor(qtColour(designed->colour));
        panel->setFontSpec(fontSpec(designed->font));
        panel->setBevels(designed->outerBevel, designed->innerBevel);
        if (!designed->text.empty())
            panel->setCaption(qtText(designed->text));
    }

    installHint = new Button(installBar);
    installButton = new Button(installBar);
    for (const auto& [button, designed, frame] :
         {std::tuple{installHint, &window.installHint, window.hintButtonFrame},
          std::tuple{installButton, &window.installButton, window.installButtonFrame}}) {
        takeDesign(*button, *designed);
        button->setColor(designed->colour);
        button->setFontSpec(fontSpec(designed->font));
        button->setFrame(frame);
        button->setText(qtText(designed->text));
    }

    installerChoice = new ComboBox(installBar);
    installerChoice->setObjectName(qtText(window.installerChoice.name));
    installerChoice->setFontSpec(fontSpec(window.installerChoice.font));
    // The box's designed height holds a line of its font: the rest is its frame.
    installerChoice->setFrameHeight(layout::comboFrameHeight(window.installerChoice.bounds.height, installerChoice->fontCellHeight()));
    installerChoice->setGeometry(toRect(window.installerChoice.bounds));
    for (const InstallerRow& row : kInstallers)
        installerChoice->addItem(qtText(row.choice));
    installerChoice->setCurrentText(qtText(window.installerChoice.text));

    // What screen readers announce: the buttons say their texts and the panels their
    // captions; the exit panel is pressed like the button it looks like.
    for (const layout::design::AccessibleDesign& described : layout::design::kAccessibility)
        describeForScreenReaders(*findChild<QWidget*>(qtText(described.control->name)), described);

    // Docking comes last, so the bars stack in the order of their designed tops.
    for (const layout::design::ControlDesign* docked : layout::design::kDockOrder)
        controlFor(*docked).setAlign(docked->dock);

    for (std::size_t i = 1; i < layout::design::kTabOrder.size(); ++i)
        setTabOrder(&controlFor(*layout::design::kTabOrder[i - 1]).widget(), &controlFor(*layout::design::kTabOrder[i]).widget());
}

Control& MainWindow::controlFor(const layout::design::ControlDesign& designed)
{
    return *controlOf(findChild<QWidget*>(qtText(designed.name)));
}

void MainWindow::wireEvents()
{
    connect(projectList, &FileListBox::userSelected, this, [this] { onProjectChosen(); });
    connect(exitPanel, &Panel::clicked, this, [this] { onExitClicked(); });
    connect(installButton, &Button::clicked, this, [this] { onInstallClicked(); });
}

void MainWindow::openInstall()
{
    m_session.baseFolder = deriveBaseFolder(platform::executablePath());
    loadInstallFolder();
}

void MainWindow::loadInstallFolder()
{
    projectList->assignFolder(installPath(m_session.baseFolder, kProjectFolder));
    m_jclicAnswers.start(installPath(m_session.baseFolder, kProjectFolder));

    if (std::optional<CursorImage> image = readCursorFile(installPath(m_session.baseFolder, kCursorFile)))
        m_screenCursors.setCursor(kCustomCursor, QCursor(QPixmap::fromImage(image->image), image->hotspot.x(),
                                                         image->hotspot.y()));
    const QCursor cursor = m_screenCursors.cursor(kCustomCursor);
    setCursor(cursor);
    for (const layout::design::ControlDesign* shown : layout::design::kCursorControls)
        controlFor(*shown).setControlCursor(cursor);

    showProjectCount();
    // From now on the count follows the folder with the list.
    connect(projectList, &FileListBox::projectCountChanged, this, &MainWindow::showProjectCount);
}

void MainWindow::showProjectCount()
{
    banner->setCaption(QString::fromStdString(bannerText(projectList->projectCount())));
}

void MainWindow::onProjectChosen()
{
    applyClickRule(projectList->projects().mask(), projectList->selectedFilePath(), m_session.currentProject);
    const player::ChoiceStart start = player::startForChoice(m_session.baseFolder, m_session.currentProject, m_browserPlayer);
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
    for (const std::string& installer : matchingInstallers(m_session.baseFolder, [this] {
             return installerChoice->currentText().toStdString();
         }))
        m_starter->start(installerCommand(installer));
}

void MainWindow::onFirstActivation()
{
    projectList->setFocus(Qt::ActiveWindowFocusReason);
}

bool MainWindow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // The window's activation handler runs once, when the focus first enters it; later
    // returns leave the focus where it was.
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        onFirstActivation();
    }
    return handled;
}

void MainWindow::resizeEvent(QResizeEvent*)
{
    contentPanel->setGeometry(rect());
}

} // namespace quintavo
