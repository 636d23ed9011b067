// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainUnit.h"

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

// Builds the launcher's window from the design tables and turns what the user does in it into
// started programs and opened pages. The constructor creates and names the widgets, scales them,
// then connects their signals. FormCreate is a separate step: it sets BaseFolder, the root from
// which the list, the cursor file and the installers are found, so it belongs before the first
// click. A click in the list updates CurrentProject, from which the program or page is worked out;
// the install button works from the combo box's text instead.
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
    // This name is also the key by which controlFor and the screen reader loop find the widget
    // again, so it has to match the design's exactly.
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

TForm1::TForm1(CursorTable& screenCursors, QWidget* parent)
    : QWidget(parent)
    , m_screenCursors(screenCursors)
    , m_starter(new ProgramStarter(this))
{
    // The order matters: scaling and wiring both use the widgets that loadDesign creates, and the
    // resizer hears that the design is loaded only after the scaling.
    loadDesign();
    layout::scaleDesignForScreen(Files->node());
    wireEvents();
    Files->resizer().designLoaded();
}

TForm1::~TForm1() = default;

QString TForm1::caption()
{
    return QString::fromStdString(layout::design::windowCaption(QUINTAVO_WEB_ADDRESS));
}

void TForm1::loadDesign()
{
    const layout::design::WindowDesign& window = layout::design::kWindow;
    setWindowTitle(caption());
    move(window.left, window.top);
    resize(window.clientSize.width, window.clientSize.height);
    setWindowState(Qt::WindowMaximized);

    Files = new ResizerPanel(this);
    takeDesign(*Files, window.files);
    Files->setColor(qtColour(window.files.colour));
    Files->setBevels(window.files.outerBevel, window.files.innerBevel);
    // The content panel keeps the standard arrow rather than take the window's cursor.
    Files->setCursor(Qt::ArrowCursor);

    // Children in creation order: the list, the banner, the exit panel, the bottom bar.
    CaricaSwf = new FileListBox(Files);
    takeDesign(*CaricaSwf, window.caricaSwf);
    setColor(*CaricaSwf, QPalette::Base, qtColour(window.caricaSwf.colour));
    CaricaSwf->setFontSpec(fontSpec(window.caricaSwf.font));
    CaricaSwf->setMask(std::string(kProjectMask));
    CaricaSwf->setItemHeight(window.listItemHeight);

    VaiIndietro = new Panel(Files);
    Esci = new Panel(Files);
    Panel1 = new Panel(Files);
    for (const auto& [panel, designed] : {std::pair{VaiIndietro, &window.vaiIndietro},
                                          std::pair{Esci, &window.esci}, std::pair{Panel1, &window.panel1}}) {
        takeDesign(*panel, *designed);
        panel->setColor(qtColour(designed->colour));
        panel->setFontSpec(fontSpec(designed->font));
        panel->setBevels(designed->outerBevel, designed->innerBevel);
        // A panel without a designed text keeps its caption unset here; the banner's is written by
        // showProjectCount.
        if (!designed->text.empty())
            panel->setCaption(qtText(designed->text));
    }

    RzButton1 = new Button(Panel1);
    RzButton2 = new Button(Panel1);
    for (const auto& [button, designed, frame] :
         {std::tuple{RzButton1, &window.rzButton1, window.hintButtonFrame},
          std::tuple{RzButton2, &window.rzButton2, window.installButtonFrame}}) {
        takeDesign(*button, *designed);
        button->setColor(designed->colour);
        button->setFontSpec(fontSpec(designed->font));
        button->setFrame(frame);
        button->setText(qtText(designed->text));
    }

    Installa = new ComboBox(Panel1);
    Installa->setObjectName(qtText(window.installa.name));
    Installa->setFontSpec(fontSpec(window.installa.font));
    // The box's designed height holds a line of its font: the rest is its frame.
    Installa->setFrameHeight(layout::comboFrameHeight(window.installa.bounds.height, Installa->fontCellHeight()));
    Installa->setGeometry(toRect(window.installa.bounds));
    for (const InstallerRow& row : kInstallers)
        Installa->addItem(qtText(row.choice));
    // The entries have to be in place first: until the box has its edit field, Qt takes this text
    // as a choice among them and ignores one it does not find.
    Installa->setCurrentText(qtText(window.installa.text));

    // What screen readers announce: the buttons say their texts and the panels their
    // captions; the exit panel is pressed like the button it looks like.
    for (const layout::design::AccessibleDesign& described : layout::design::kAccessibility)
        describeForScreenReaders(*findChild<QWidget*>(qtText(described.control->name)), described);

    // Docking comes last, so the bars stack in the order of their designed tops.
    for (const layout::design::ControlDesign* docked : layout::design::kDockOrder)
        controlFor(*docked).setAlign(docked->dock);

    // Each control is chained to the one before it, hence the start at 1: stops A, B, C give A to
    // B, then B to C. Fewer than two stops chain nothing.
    for (std::size_t i = 1; i < layout::design::kTabOrder.size(); ++i)
        setTabOrder(&controlFor(*layout::design::kTabOrder[i - 1]).widget(), &controlFor(*layout::design::kTabOrder[i]).widget());
}

// Searches the whole tree below the window by object name, so buttons inside Panel1 are found too.
// The widget must already be created and named, and be a Control as well, since the result is used
// without a test.
Control& TForm1::controlFor(const layout::design::ControlDesign& designed)
{
    return *controlOf(findChild<QWidget*>(qtText(designed.name)));
}

void TForm1::wireEvents()
{
    connect(CaricaSwf, &FileListBox::userSelected, this, [this] { CaricaSwfClick(CaricaSwf); });
    connect(CaricaSwf, &FileListBox::mouseMoved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers modifiers, const QPoint& position) {
                CaricaSwfMouseMove(CaricaSwf, modifiers, position.x(), position.y());
            });
    connect(VaiIndietro, &Panel::clicked, this, [this] { VaiIndietroClick(VaiIndietro); });
    connect(Esci, &Panel::clicked, this, [this] { EsciClick(Esci); });
    connect(RzButton2, &Button::clicked, this, [this] { RzButton2Click(RzButton2); });
}

void TForm1::FormCreate(QObject*)
{
    BaseFolder = deriveBaseFolder(platform::executablePath());
    loadInstallFolder();
}

void TForm1::loadInstallFolder()
{
    CaricaSwf->assignFolder(installPath(BaseFolder, kProjectFolder));
    m_jclicAnswers.start(installPath(BaseFolder, kProjectFolder));

    // When the file gives no image the table's entry is left alone, and the lines below use
    // whatever cursor the table returns for that number.
    if (std::optional<CursorImage> image = readCursorFile(installPath(BaseFolder, kCursorFile)))
        m_screenCursors.setCursor(kCustomCursor, QCursor(QPixmap::fromImage(image->image), image->hotspot.x(),
                                                         image->hotspot.y()));
    const QCursor cursor = m_screenCursors.cursor(kCustomCursor);
    setCursor(cursor);
    // A widget without its own cursor shows its parent's, and Files has the arrow set, so the
    // controls that are to show this cursor get it one by one.
    for (const layout::design::ControlDesign* shown : layout::design::kCursorControls)
        controlFor(*shown).setControlCursor(cursor);

    // Called directly because the list was filled before the signal below is connected.
    showProjectCount();
    // From now on the count follows the folder with the list.
    connect(CaricaSwf, &FileListBox::projectCountChanged, this, &TForm1::showProjectCount);
}

void TForm1::showProjectCount()
{
    VaiIndietro->setCaption(QString::fromStdString(bannerText(CaricaSwf->projectCount())));
}

void TForm1::CaricaSwfClick(QObject*)
{
    // Has to come before the start is worked out, which reads CurrentProject.
    applyClickRule(CaricaSwf->projects().mask(), CaricaSwf->selectedFilePath(), CurrentProject);
    const player::ChoiceStart start = player::startForChoice(BaseFolder, CurrentProject, m_browserPlayer);
    // The program and the page address are tested separately: either, both or neither may be set,
    // and the program goes first.
    if (start.program)
        m_starter->start(*start.program);
    if (start.pageAddress)
        m_starter->openUrl(*start.pageAddress);
}

void TForm1::VaiIndietroClick(QObject*) {}

void TForm1::CaricaSwfMouseMove(QObject*, Qt::KeyboardModifiers, int, int) {}

void TForm1::EsciClick(QObject*)
{
    close();
}

void TForm1::RzButton2Click(QObject*)
{
    // Every installer that matches is started, in the order returned; with no match nothing
    // happens. The choice is passed as a function, so it is read when matchingInstallers asks for
    // it.
    for (const std::string& installer : matchingInstallers(BaseFolder, [this] {
             return Installa->currentText().toStdString();
         }))
        m_starter->start(installerCommand(installer));
}

void TForm1::FormActivate(QObject*)
{
    CaricaSwf->setFocus(Qt::ActiveWindowFocusReason);
}

bool TForm1::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // The window's activation handler runs once, when the focus first enters it; later
    // returns leave the focus where it was.
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        // Set before the handler runs, so an activation arriving during it cannot run it again.
        m_activated = true;
        FormActivate(this);
    }
    return handled;
}

void TForm1::resizeEvent(QResizeEvent*)
{
    // Qt holds back a hidden window's resize event until it is shown, so Files exists by now even
    // though loadDesign resizes first.
    Files->setGeometry(rect());
}

} // namespace quintavo
