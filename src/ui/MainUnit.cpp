// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainUnit.h"

#include "apptitle.h"
#include "controls/button.h"
#include "controls/combobox.h"
#include "controls/filelistbox.h"
#include "controls/panel.h"
#include "controls/panelaccessible.h"
#include "cursor/curfile.h"
#include "cursor/cursortable.h"
#include "designscale.h"
#include "programstarter.h"
#include "resizer/resizerpanel.h"

#include "clickrule.h"
#include "installertable.h"
#include "installfolder.h"
#include "projectcommand.h"
#include "projectcount.h"

#include <QEvent>
#include <QLineEdit>
#include <QPixmap>

namespace quintavo {

// Builds and runs a launcher window whose layout is written out in code. The constructor creates
// the controls, scales them to the screen's text height and connects their signals. FormCreate()
// then finds the base folder and has the list, the cursor and the count loaded from it. A click in
// the list settles CurrentProject by the click rule and starts a program for it, while the install
// button starts the installers that match the choice. BaseFolder and CurrentProject are globals
// that outlive the window, until releaseModuleState() empties them.
std::string BaseFolder;
std::string CurrentProject;

// Swapping with an empty temporary hands it the old buffer, which is freed with it at once, where
// clear() could keep the memory. Both strings stay usable.
void releaseModuleState()
{
    std::string().swap(CurrentProject);
    std::string().swap(BaseFolder);
}

namespace {

const QColor kPeach(240, 202, 166);
const QColor kPaleGreen(192, 220, 192);
constexpr int kCustomCursor = 1;

// A negative height is a character height and becomes the pixel size, so -12 gives a 12-pixel
// font; a positive one would be taken as a cell height by qtFont().
FontSpec courierNew(int height, bool bold)
{
    return FontSpec{QStringLiteral("Courier New"), height, bold};
}

// Works on a copy of the palette, so the widget's other colour roles stay as they are.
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
    loadDesign();
    scaleDesignForScreen();
    wireEvents();
    // Follows the scaling, so the resizer is told of the layout at the size it has on this screen
    // and not at the written one.
    Files->resizer().designLoaded();
}

TForm1::~TForm1() = default;

QString TForm1::caption()
{
    return QString::fromUtf8(kApplicationTitle) + QStringLiteral("   ") + QStringLiteral(QUINTAVO_WEB_ADDRESS);
}

void TForm1::loadDesign()
{
    setWindowTitle(caption());
    move(221, 99);
    // Files does not exist yet, but the window is hidden and Qt delays its resize event until it
    // is shown, so resizeEvent() finds the panel made.
    resize(579, 454);
    setWindowState(Qt::WindowMaximized);

    // The window is the Qt parent of Files, and the other controls hang below Files, so Qt deletes
    // them with the window. The members only point to them.
    Files = new ResizerPanel(this);
    Files->setObjectName(QStringLiteral("Files"));
    Files->setGeometry(0, 0, 579, 454);
    Files->setColor(kPeach);
    Files->setBevels(BevelStyle::Raised, BevelStyle::None);
    Files->resizer().setActive(true);
    Files->resizer().setAllowChanges(false);
    // The content panel keeps the standard arrow rather than take the window's cursor.
    Files->setCursor(Qt::ArrowCursor);

    // Children in creation order: the list, the banner, the exit panel, the bottom bar.
    CaricaSwf = new FileListBox(Files);
    CaricaSwf->setObjectName(QStringLiteral("CaricaSwf"));
    // The designed rows meet without gaps: the exit panel covers 1 to 33, the banner 33 to 65, the
    // list 65 to 400 and the bar 400 to 453. In the 579 by 454 panel that leaves one pixel free at
    // each edge.
    CaricaSwf->setGeometry(1, 65, 577, 335);
    setColor(*CaricaSwf, QPalette::Base, kPeach);
    CaricaSwf->setFontSpec(courierNew(-12, false));
    CaricaSwf->setMask(std::string(kProjectMask));
    CaricaSwf->setItemHeight(18);

    VaiIndietro = new Panel(Files);
    VaiIndietro->setObjectName(QStringLiteral("VaiIndietro"));
    VaiIndietro->setGeometry(1, 33, 577, 32);
    VaiIndietro->setColor(kPeach);
    VaiIndietro->setFontSpec(courierNew(-21, true));
    VaiIndietro->setBevels(BevelStyle::None, BevelStyle::Lowered);
    // Only the designed text: loadInstallFolder() replaces it with the real count.
    VaiIndietro->setCaption(QStringLiteral("50 PROYECTOS"));

    Esci = new Panel(Files);
    Esci->setObjectName(QStringLiteral("Esci"));
    Esci->setGeometry(1, 1, 577, 32);
    Esci->setColor(kPaleGreen);
    Esci->setFontSpec(courierNew(-21, true));
    Esci->setBevels(BevelStyle::None, BevelStyle::Raised);
    Esci->setCaption(QStringLiteral("SALIR"));

    Panel1 = new Panel(Files);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(1, 400, 577, 53);
    Panel1->setColor(kPeach);
    Panel1->setFontSpec(courierNew(-21, true));
    Panel1->setBevels(BevelStyle::None, BevelStyle::Lowered);

    RzButton1 = new Button(Panel1);
    RzButton1->setObjectName(QStringLiteral("RzButton1"));
    RzButton1->setGeometry(8, 8, 177, 33);
    RzButton1->setColor(kPeach);
    RzButton1->setFontSpec(courierNew(-12, false));
    RzButton1->setFrame(ButtonFrame::Raised);
    RzButton1->setText(QStringLiteral("INSTALAR JAVA SI LOS PROYECTOS NO EMPIEZAN"));

    RzButton2 = new Button(Panel1);
    RzButton2->setObjectName(QStringLiteral("RzButton2"));
    RzButton2->setGeometry(232, 8, 97, 33);
    RzButton2->setColor(kPaleGreen);
    RzButton2->setFontSpec(courierNew(-16, true));
    RzButton2->setFrame(ButtonFrame::Flat);
    RzButton2->setText(QStringLiteral("INSTALAR"));

    Installa = new ComboBox(Panel1);
    Installa->setObjectName(QStringLiteral("Installa"));
    // The font must be set before the frame height, which is worked out from its cell height: a
    // cell of 15 pixels, say, would leave 9 for the frame.
    Installa->setFontSpec(courierNew(-13, false));
    // The box is 24 pixels high with its 13-pixel font: the rest is its frame.
    Installa->setFrameHeight(24 - Installa->fontCellHeight());
    Installa->setGeometry(344, 8, 217, 24);
    for (const InstallerRow& row : kInstallers)
        Installa->addItem(QString::fromUtf8(row.choice.data(), static_cast<qsizetype>(row.choice.size())));
    // Comes after the rows are added, so this text is what the box shows at first.
    Installa->setCurrentText(QStringLiteral("Java para Win XP/Vista"));

    // What screen readers announce: the buttons say their texts and the panels their
    // captions; the exit panel is pressed like the button it looks like.
    CaricaSwf->setAccessibleName(QStringLiteral("Proyectos"));
    setAccessibleRole(*VaiIndietro, QAccessible::StaticText);
    setAccessibleRole(*Esci, QAccessible::Button);
    // Qt on Linux names a combo box by its text; its edit field carries the name.
    Installa->setAccessibleName(QStringLiteral("Instalador"));
    Installa->lineEdit()->setAccessibleName(Installa->accessibleName());

    // Docking comes last, so the bars stack in the order of their designed tops.
    Esci->setAlign(Align::Top);
    VaiIndietro->setAlign(Align::Top);
    Panel1->setAlign(Align::Bottom);
    CaricaSwf->setAlign(Align::Client);

    // Tab order: the list, then the bar's hint button, install button and choice.
    setTabOrder(CaricaSwf, RzButton1);
    // Each call puts its second widget right after its first, so the calls have to follow the
    // chain from front to back.
    setTabOrder(RzButton1, RzButton2);
    setTabOrder(RzButton2, Installa);
}

// Runs once, between building and wiring, and scales the position, size and font of the controls
// at any depth below the window. The window's own size is left alone.
void TForm1::scaleDesignForScreen()
{
    const int textHeight = windowTextHeight(logicalDpiY());
    // At the design's own text height there is nothing to scale, and the written numbers stand.
    if (textHeight == kDesignTextHeight)
        return;
    for (QWidget* widget : findChildren<QWidget*>()) {
        Control* control = controlOf(widget);
        if (control == nullptr)
            continue;
        // The geometry is relative to the parent widget, so a nested control is scaled by its own
        // numbers alone, whether or not its parent has been scaled yet.
        const QRect bounds = widget->geometry();
        widget->setGeometry(scaleForText(bounds.left(), textHeight), scaleForText(bounds.top(), textHeight),
                            scaleForText(bounds.width(), textHeight), scaleForText(bounds.height(), textHeight));
        control->setFontHeight(scaleForText(control->fontHeight(), textHeight));
    }
    // The controls were scaled one by one, so the docked ones are lined up again within the panel
    // at the end.
    Files->realign();
}

void TForm1::wireEvents()
{
    // With the window as context object, Qt drops these connections when the window is destroyed,
    // so no lambda runs on a dead `this`.
    connect(CaricaSwf, &FileListBox::userSelected, this, [this] { CaricaSwfClick(CaricaSwf); });
    connect(CaricaSwf, &FileListBox::mouseMoved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers modifiers, const QPoint& position) {
                CaricaSwfMouseMove(CaricaSwf, modifiers, position.x(), position.y());
            });
    connect(VaiIndietro, &Panel::clicked, this, [this] { VaiIndietroClick(VaiIndietro); });
    connect(Esci, &Panel::clicked, this, [this] { EsciClick(Esci); });
    // RzButton1 gets no handler here; it serves to show its text.
    connect(RzButton2, &Button::clicked, this, [this] { RzButton2Click(RzButton2); });
}

void TForm1::FormCreate(QObject*)
{
    // Must be set before loadInstallFolder(), which puts its paths together from it.
    BaseFolder = deriveBaseFolder(executablePath());
    loadInstallFolder();
}

void TForm1::loadInstallFolder()
{
    // Comes first, because the count at the end is taken from the list's folder.
    CaricaSwf->assignFolder(BaseFolder + std::string(kProjectFolderName));

    // Without a usable cursor file nothing is stored, and the lookup below falls back to what the
    // table already has for this number, or to the arrow.
    if (std::optional<CursorImage> image = readCursorFile(BaseFolder + std::string(kCursorFileName)))
        m_screenCursors.setCursor(kCustomCursor, QCursor(QPixmap::fromImage(image->image), image->hotspot.x(),
                                                         image->hotspot.y()));
    const QCursor cursor = m_screenCursors.cursor(kCustomCursor);
    setCursor(cursor);
    // These controls sit inside Files, whose own arrow they would otherwise inherit, so setting
    // the cursor on the window alone would not reach them.
    for (Control* control : std::initializer_list<Control*>{Esci, Panel1, RzButton1, Installa, RzButton2, CaricaSwf,
                                                            VaiIndietro})
        control->setControlCursor(cursor);

    // Counts with the same mask the list was given in loadDesign(), so the banner and the list go
    // by one rule.
    VaiIndietro->setCaption(QString::fromStdString(bannerText(countMatchingEntries(CaricaSwf->folder(),
                                                                                    kProjectMask))));
}

void TForm1::CaricaSwfClick(QObject*)
{
    // The rule has to settle CurrentProject before the next line builds the command from it.
    applyClickRule(CaricaSwf->selectedFilePath(), CurrentProject);
    m_starter->start(projectArguments(BaseFolder, CurrentProject));
}

void TForm1::VaiIndietroClick(QObject*) {}

void TForm1::CaricaSwfMouseMove(QObject*, Qt::KeyboardModifiers, int, int) {}

void TForm1::EsciClick(QObject*)
{
    close();
}

void TForm1::RzButton2Click(QObject*)
{
    // The choice is handed over as a function and read when matchingInstallers() calls it. Each
    // path found becomes a start of its own, and when nothing matches nothing is started.
    for (const std::string& installer : matchingInstallers(BaseFolder, [this] {
             return Installa->currentText().toStdString();
         }))
        m_starter->start({installer});
}

void TForm1::FormActivate(QObject*)
{
    CaricaSwf->setFocus(Qt::ActiveWindowFocusReason);
}

bool TForm1::event(QEvent* event)
{
    // The base class goes first, so the focus change made below follows Qt's own handling of the
    // activation.
    const bool handled = QWidget::event(event);
    // The window's activation handler runs once, when the focus first enters it; later
    // returns leave the focus where it was.
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        // Marked before the handler runs, so an activation that arrives during it does not start
        // it a second time.
        m_activated = true;
        FormActivate(this);
    }
    return handled;
}

void TForm1::resizeEvent(QResizeEvent*)
{
    // Files always fills the window; resizing it is what makes the controls inside follow.
    Files->setGeometry(rect());
}

} // namespace quintavo
