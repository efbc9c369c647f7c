#include "form1.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "accessible_names.h"
#include "app_icon.h"
#include "caption_frame.h"
#include "chart_widget.h"
#include "copy_menus.h"
#include "core/message_text.h"
#include "diagram/latin1_text.h"
#include "entry_list_model.h"
#include "fixed_colours.h"
#include "speed_to_fly_window.h"
#include "window_keys.h"

// The help text is compiled into this static library; its resources must be
// registered by name from outside any namespace.
static void registerHelpResource() { Q_INIT_RESOURCE(resources); }

namespace polar {
namespace {

const char* const kCaption = "Calculation of Polarcoefficients";
constexpr int kBorder = 2;  // the 3-D border of the panels

const QColor kLightGreen(192, 255, 192);
const QColor kLightCyan(192, 255, 255);
const QColor kLightYellow(255, 255, 192);

// Places and sizes are given in twips: 15 to the pixel at 96 dots per inch.
int px(int twips) { return qRound(twips / 15.0); }
QRect twipsRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

// Fonts are sized in pixels at 96 dots per inch, so the fixed layout holds
// whatever the screen reports; high-DPI scaling enlarges them with the rest.
QFont fontOf(const char* family, double points, bool bold = false) {
    QFont font(screenFontFamily(family));
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    return font;
}

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    setFixedBackground(palette, colour);
    widget->setPalette(palette);
}

// Multi-line field texts separate lines with CR LF; the editor uses LF.
QString multiLineToWidget(const std::string& text) {
    return fromLatin1(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
std::string multiLineFromWidget(const QString& text) {
    return toLatin1(QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n")));
}

QLineEdit* makeLineEdit(QWidget* parent, QRect place, const QFont& font,
                        const QColor* background = nullptr) {
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(place);
    edit->setFont(font);
    edit->setFrame(false);
    edit->setTextMargins(0, 0, 0, 0);
    if (background) setBackground(edit, *background);
    return edit;
}

QPushButton* makeButton(QWidget* parent, QRect place, const char* caption, const QFont& font) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setGeometry(place);
    button->setFont(font);
    button->setAutoDefault(false);
    return button;
}

QLabel* makeLabel(QWidget* parent, QRect place, const QString& caption, const QFont& font) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

QFont windowFont() { return fontOf("Arial", 8.25); }

bool Form1::pickPolarFile(const std::filesystem::path& fileName) {
    const auto& entries = start_->procedures.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].file != fileName) continue;
        const int index = static_cast<int>(i);
        // Picking the entry already shown raises no change of selection.
        if (suchErgebnis_->currentIndex() == index) {
            run([this, index] { start_->procedures.SuchErgebnis_Click(index); });
        } else {
            suchErgebnis_->setCurrentIndex(index);
        }
        return true;
    }
    return false;
}

char localeDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() > 0x20 && point.at(0).unicode() <= 0xFF)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

std::string builtInHelpText() {
    registerHelpResource();
    QFile file(QStringLiteral(":/polarhelp.txt"));
    if (!file.open(QIODevice::ReadOnly)) return std::string();
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

Form1::Form1(std::filesystem::path directory, char decimalSeparator, QWidget* parent)
    : Form1(loadWindow(std::move(directory), decimalSeparator), parent) {}

Form1::Form1(std::unique_ptr<WindowStart> start, QWidget* parent)
    : Form1(
          std::move(start), [] {}, parent) {}

Form1::Form1(std::unique_ptr<WindowStart> start, const std::function<void()>& awaitStartUp,
             QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      start_(std::move(start)) {
    setWindowTitle(QString::fromLatin1(kCaption));
    setWindowIcon(appIcon());
    setFont(windowFont());
    setFixedSize(px(13155), px(9180));
    buildControls();
    setTabOrder();
    nameControls(*this);
    addCopyLineMenu(lineEdit(FieldId::Text9)->parentWidget(), lineEdit(FieldId::Text9));
    addChartMenu(picture1_);
    addSpeedToFlyEntry(picture1_, [this] { openSpeedToFly(); });
    addWindowKeys({this,
                   {command1_, command2_, command3_, command4_, command5_, cmdEnde_},
                   {text13_, text5_},
                   command5_,
                   [this] { run([this] { start_->procedures.Text5_Click(); }); }});
    connect(command3_, &QPushButton::clicked, this, [this] {
        shownCurves_.clear();
        showCurves();
    });

    // A large folder may still be being listed while the controls are built.
    awaitStartUp();
    start_->procedures.setBuiltInHelp(builtInHelpText);
    picture1_->showSurface(start_->chart);
    // Start-up has run: show what it left in the fields, and its messages.
    pushFields();
    showState();
    start_->messages.forwardTo(*this);
    suchErgebnis_->blockSignals(true);
    // Names become texts only when shown; a list of 100,000 names stays quick.
    suchErgebnis_->setModel(new EntryListModel(start_->procedures.entries(), suchErgebnis_));
    suchErgebnis_->setCurrentIndex(start_->procedures.selectedEntry().value_or(-1));
    if (!start_->procedures.selectedEntry()) suchErgebnis_->setEditText(QString());
    suchErgebnis_->blockSignals(false);
    connect(suchErgebnis_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) run([this, index] { start_->procedures.SuchErgebnis_Click(index); });
    });

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// The list's model reads the procedures' entries: it goes before them.
Form1::~Form1() { delete suchErgebnis_; }

void Form1::buildControls() {
    // The background panel covers the window but a strip at the right and bottom.
    auto* picture3 = new QFrame(this);
    picture3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture3->setLineWidth(kBorder);
    picture3->setGeometry(twipsRect(0, 0, 13140, 9165));
    picture3->setFont(fontOf("MS Sans Serif", 8.25));
    // Children of a bordered panel are placed from the inner corner.
    auto in3 = [](int left, int top, int width, int height) {
        return twipsRect(left, top, width, height).translated(kBorder, kBorder);
    };
    const QFont labelFont = fontOf("Arial", 8.25);
    const QFont pointFont = fontOf("MS Sans Serif", 8.25);
    const QFont buttonFont = fontOf("Arial", 8.25, true);

    // Labels and the line lie behind every other control of the panel. The
    // captions keep the window's own spellings and runs of blanks, which
    // line the texts up as the window has always shown them.
    struct LabelPlace {
        int left, top, width, height;
        const char* caption;
    };
    const LabelPlace labels[] = {
        {300, 75, 840, 240, "FS Model"},
        {7125, 75, 315, 240, "m\xB2"},
        {9525, 75, 315, 240, "kg"},
        {8100, 75, 615, 255, "Weight"},
        {5475, 75, 870, 255, "Wing Area"},
        {300, 600, 2535, 255, "Airspeed at best L/D              (V1)"},
        {300, 900, 2535, 255, "Airspeed at halfway point     (V2)"},
        {300, 1200, 2655, 255, "Airspeed at maximum point    (V3)"},
        {3900, 600, 3000, 255, "Vertical speed at best L/D           (W1)"},
        {3900, 900, 2955, 255, "Vertical speed at halfway point  (W2)"},
        {3900, 1200, 3000, 255, "Vertical speed at max point         (W3)"},
        {10845, 600, 735, 255, "Coeff. a"},
        {10875, 900, 615, 255, "Coeff. b"},
        {10875, 1200, 615, 255, "Coeff. c"},
        {2925, 375, 495, 255, "km/h"},
        {6825, 375, 375, 255, "m/s"},
        {7725, 600, 1545, 255, "Wingloading"},
        {9450, 375, 495, 255, "kg/m\xB2"},
        {7725, 900, 1440, 240, "New Wingloading"},
    };
    for (const LabelPlace& place : labels) {
        makeLabel(picture3, in3(place.left, place.top, place.width, place.height),
                  QString::fromLatin1(place.caption), labelFont);
    }
    auto* line1 = new QWidget(picture3);
    line1->setGeometry(in3(225, 375, 12975 - 225, 15));
    line1->setAutoFillBackground(true);
    QPalette linePalette = line1->palette();
    linePalette.setColor(QPalette::Window, linePalette.color(QPalette::WindowText));
    line1->setPalette(linePalette);

    // Point fields, wing loadings and coefficients.
    for (int i = 1; i <= 3; ++i) {
        const int top = 300 + 300 * i;
        fieldWidgets_[static_cast<std::size_t>(Text1(i))] =
            makeLineEdit(picture3, in3(2850, top, 540, 240), pointFont, &kLightGreen);
        fieldWidgets_[static_cast<std::size_t>(Text2(i))] =
            makeLineEdit(picture3, in3(6735, top, 540, 240), pointFont, &kLightGreen);
        fieldWidgets_[static_cast<std::size_t>(Text3(i))] = makeLineEdit(
            picture3, in3(11550, top, 1400, 240), fontOf("Courier", 9.75), &kLightCyan);
    }
    fieldWidgets_[static_cast<std::size_t>(FieldId::Text4)] =
        makeLineEdit(picture3, in3(9450, 600, 540, 240), pointFont, &kLightCyan);
    fieldWidgets_[static_cast<std::size_t>(FieldId::Text12)] =
        makeLineEdit(picture3, in3(9450, 900, 540, 240), pointFont, &kLightGreen);

    // Command row.
    suchErgebnis_ = new QComboBox(picture3);
    suchErgebnis_->setGeometry(in3(300, 1500, 2340, 345));
    suchErgebnis_->setFont(fontOf("Arial", 9, true));
    suchErgebnis_->setEditable(true);
    // Its size is fixed: no need to measure every name.
    suchErgebnis_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Typing neither adds an entry nor picks one: only choosing from the list does.
    suchErgebnis_->setInsertPolicy(QComboBox::NoInsert);
    suchErgebnis_->setDuplicatesEnabled(true);
    suchErgebnis_->setCompleter(nullptr);
    // The combo box would pick an entry whose name was typed when editing ends.
    QObject::disconnect(suchErgebnis_->lineEdit(), SIGNAL(editingFinished()), suchErgebnis_,
                        SLOT(_q_editingFinished()));
    command2_ = makeButton(picture3, in3(3975, 1500, 1365, 320), "Set Vx / Wx", buttonFont);
    command4_ = makeButton(picture3, in3(8475, 1500, 1725, 320), "Set Wing Loading", buttonFont);
    // The tool tip's spelling is the window's own; users know it so.
    command4_->setToolTip(QStringLiteral("Calkulate new Wing loading"));
    command1_ = makeButton(picture3, in3(11550, 1500, 1365, 320), "Set a, b, c", buttonFont);

    // The chart with the help panel inside it, and the clear button in front of it.
    picture1_ = new ChartWidget(kChartAreaSize, picture3);
    picture1_->move(in3(225, 1950, 0, 0).topLeft());
    picture1_->setFont(pointFont);
    text5_ = new QPlainTextEdit(picture1_);
    text5_->setGeometry(twipsRect(450, 1350, 5340, 3090).translated(kBorder, kBorder));
    text5_->setFont(fontOf("Arial", 9, true));
    text5_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text5_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text5_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackground(text5_, kLightYellow);
    text5_->hide();
    text5_->viewport()->installEventFilter(this);
    fieldWidgets_[static_cast<std::size_t>(FieldId::Text5)] = text5_;
    // Two blanks in the caption, as the window has always shown it.
    command3_ = makeButton(picture3, in3(10650, 2250, 1785, 360), "Clear  Polar (s)", buttonFont);
    command3_->raise();

    // The export line.
    auto* frame1 = new CaptionFrame(
        QStringLiteral("ASCII text line for FERLO_polarlist.dat  ( Trackshow Program)  "),
        picture3);
    frame1->setGeometry(in3(225, 6600, 10740, 765));
    frame1->setFont(fontOf("Arial", 9));
    QLineEdit* text9 = makeLineEdit(frame1, twipsRect(450, 375, 9135, 285),
                                    fontOf("Courier New", 9.75, true), &kLightCyan);
    QPalette text9Palette = text9->palette();
    text9Palette.setColor(QPalette::Disabled, QPalette::Base, kLightCyan);
    text9Palette.setColor(QPalette::Disabled, QPalette::Text, kDisabledLineText);
    text9->setPalette(text9Palette);
    text9->setEnabled(false);
    fieldWidgets_[static_cast<std::size_t>(FieldId::Text9)] = text9;

    // The speed table.
    auto* frame4 = new CaptionFrame(QStringLiteral("V Sink and Glide Ratio Table  "), picture3);
    frame4->setGeometry(in3(225, 7350, 10770, 1335));
    frame4->setFont(fontOf("Arial", 9));
    QPalette frame4Palette = frame4->palette();
    // Black where it reads: a dark theme's background keeps the theme's text.
    frame4Palette.setColor(QPalette::WindowText,
                           readableOr(Qt::black, frame4Palette.color(QPalette::Window),
                                      frame4Palette.color(QPalette::WindowText)));
    frame4->setPalette(frame4Palette);
    text13_ = new QPlainTextEdit(frame4);
    text13_->setGeometry(twipsRect(300, 225, 9135, 990));
    text13_->setFont(fontOf("Courier New", 8.25));
    text13_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text13_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text13_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackground(text13_, QColor(224, 224, 224));
    fieldWidgets_[static_cast<std::size_t>(FieldId::Text13)] = text13_;
    makeLabel(frame4, twipsRect(9600, 360, 975, 255), QStringLiteral("V Horizontal"), labelFont);
    makeLabel(frame4, twipsRect(9600, 600, 975, 255), QStringLiteral("Sink Rate"), labelFont);
    makeLabel(frame4, twipsRect(9600, 840, 975, 255), QStringLiteral("Glide Ratio"), labelFont);

    command5_ = makeButton(picture3, in3(11175, 6750, 1590, 390), "Help", fontOf("Arial", 9.75));
    cmdEnde_ =
        makeButton(picture3, in3(11175, 7575, 1590, 675), "Exit Program", fontOf("Arial", 9, true));
    cmdEnde_->setToolTip(QStringLiteral("Quit without saving"));

    // The banner along the bottom.
    auto* picture4 = new QFrame(picture3);
    picture4->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture4->setLineWidth(kBorder);
    picture4->setGeometry(in3(0, 8700, 13065, 390));
    picture4->setAutoFillBackground(true);
    QPalette bannerPalette = picture4->palette();
    bannerPalette.setColor(QPalette::Window, QColor(0, 0, 64));
    bannerPalette.setColor(QPalette::WindowText, kLightYellow);
    picture4->setPalette(bannerPalette);
    auto* label13 = new QLabel(QStringLiteral("Glimra V1.02"), picture4);
    label13->setGeometry(twipsRect(3360, 0, 7095, 315).translated(kBorder, kBorder));
    label13->setFont(fontOf("Arial", 12, true));
    label13->setAlignment(Qt::AlignCenter);
    QPalette label13Palette = label13->palette();
    label13Palette.setColor(QPalette::WindowText, QColor(192, 192, 192));
    label13->setPalette(label13Palette);

    // The model fields belong to the window itself and lie in front of the panel.
    const QFont modelFont = fontOf("Arial", 9);
    fieldWidgets_[static_cast<std::size_t>(Text7(3))] =
        makeLineEdit(this, twipsRect(6375, 75, 615, 240), modelFont);
    fieldWidgets_[static_cast<std::size_t>(Text7(2))] =
        makeLineEdit(this, twipsRect(8850, 75, 540, 240), modelFont);
    fieldWidgets_[static_cast<std::size_t>(Text7(1))] =
        makeLineEdit(this, twipsRect(1125, 75, 4140, 240), modelFont);

    for (int i = 1; i <= 3; ++i) {
        lineEdit(Text1(i))->installEventFilter(this);
        lineEdit(Text2(i))->installEventFilter(this);
    }
    connect(command1_, &QPushButton::clicked, this,
            [this] { run([this] { start_->procedures.Command1_Click(); }); });
    connect(command2_, &QPushButton::clicked, this,
            [this] { run([this] { start_->procedures.Command2_Click(); }); });
    connect(command3_, &QPushButton::clicked, this,
            [this] { run([this] { start_->procedures.Command3_Click(); }); });
    connect(command4_, &QPushButton::clicked, this,
            [this] { run([this] { start_->procedures.Command4_Click(); }); });
    connect(command5_, &QPushButton::clicked, this,
            [this] { run([this] { start_->procedures.Command5_Click(); }); });
    connect(cmdEnde_, &QPushButton::clicked, this, &QWidget::close);
}

void Form1::setTabOrder() {
    // In the order of the tab places; labels and panels take no focus. The
    // speeds go Text1(1), Text1(3), Text1(2) by Tab as the window always has;
    // Enter and the arrow keys go down the column in order.
    const QWidget* const order[] = {
        lineEdit(FieldId::Text4),
        command4_,
        command3_,
        command1_,
        lineEdit(FieldId::Text12),
        text13_,
        command2_,
        lineEdit(Text3(3)),
        lineEdit(Text3(2)),
        lineEdit(Text3(1)),
        lineEdit(Text2(3)),
        lineEdit(Text2(2)),
        lineEdit(Text2(1)),
        lineEdit(Text1(1)),
        lineEdit(Text1(3)),
        lineEdit(Text1(2)),
        cmdEnde_,
        suchErgebnis_,
        lineEdit(Text7(1)),
        lineEdit(Text7(2)),
        lineEdit(Text7(3)),
        command5_,
        text5_,
    };
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
    lineEdit(FieldId::Text4)->setFocus();
}

QLineEdit* Form1::lineEdit(FieldId id) const {
    return qobject_cast<QLineEdit*>(fieldWidgets_[static_cast<std::size_t>(id)]);
}

template <typename Procedure>
void Form1::run(Procedure procedure) {
    const int countBefore = start_->procedures.state().curveCount;
    pullFields();
    procedure();
    pushFields();
    showState();
    const PolarState& state = start_->procedures.state();
    const std::optional<PolarFigures> figures =
        state.listedPolar ? std::optional<PolarFigures>(polarFigures(*state.listedPolar))
                          : std::nullopt;
    listedFlight_ = listedFlight(state, start_->procedures.fields(), listedFlight_);
    shownCurves_.afterCommand(countBefore, state.curveCount, state.polarName,
                              start_->procedures.fields().text(FieldId::Text12), figures,
                              listedFlight_);
    showCurves();
}

void Form1::showCurves() {
    picture1_->setAccessibleDescription(shownCurves_.description());
    picture1_->setToolTip(shownCurves_.toolTip());
    if (speedToFly_) speedToFly_->showCurves(shownCurves_.curves());
}

void Form1::openSpeedToFly() {
    if (!speedToFly_) {
        speedToFly_ = new SpeedToFlyWindow(start_->procedures.decimalSeparator(), this);
        speedToFly_->showCurves(shownCurves_.curves());
    }
    speedToFly_->show();
    speedToFly_->raise();
    speedToFly_->activateWindow();
}

void Form1::pullFields() {
    for (int i = 0; i < kFieldCount; ++i) {
        const auto id = static_cast<FieldId>(i);
        // No procedure reads the help panel, whose text may be a whole file.
        if (id == FieldId::Text5) continue;
        QWidget* widget = fieldWidgets_[static_cast<std::size_t>(i)];
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            start_->procedures.fields().load(id, toLatin1(edit->text()));
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
            start_->procedures.fields().load(id, multiLineFromWidget(text->toPlainText()));
        }
    }
}

void Form1::pushFields() {
    for (FieldId id : start_->procedures.fields().takeChanged()) {
        QWidget* widget = fieldWidgets_[static_cast<std::size_t>(id)];
        const std::string& text = start_->procedures.fields().text(id);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->setText(fromLatin1(text));
            edit->setCursorPosition(0);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
            plain->setPlainText(multiLineToWidget(text));
        }
    }
}

void Form1::showState() {
    command3_->setEnabled(start_->procedures.clearEnabled());
    text5_->setVisible(start_->procedures.helpVisible());
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text5_->viewport() && event->type() == QEvent::MouseButtonPress) {
        run([this] { start_->procedures.Text5_Click(); });
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int keyCode = static_cast<QKeyEvent*>(event)->key();
        for (int i = 1; i <= 3; ++i) {
            FocusTarget target = FocusTarget::Stay;
            if (watched == lineEdit(Text1(i)))
                target = Text1_KeyDown(i, keyCode);
            else if (watched == lineEdit(Text2(i)))
                target = Text2_KeyDown(i, keyCode);
            else
                continue;
            if (target == FocusTarget::Stay) return false;
            focusTargetOf(target)->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* Form1::focusTargetOf(FocusTarget target) const {
    switch (target) {
        case FocusTarget::Text1_1: return lineEdit(Text1(1));
        case FocusTarget::Text1_2: return lineEdit(Text1(2));
        case FocusTarget::Text1_3: return lineEdit(Text1(3));
        case FocusTarget::Text2_1: return lineEdit(Text2(1));
        case FocusTarget::Text2_2: return lineEdit(Text2(2));
        case FocusTarget::Text2_3: return lineEdit(Text2(3));
        case FocusTarget::Command4: return command4_;
        case FocusTarget::Stay: break;
    }
    return nullptr;
}

void Form1::showMessage(const std::string& latin1Text) {
    // The message comes up as a procedure ends: let the window show its outcome first.
    pushFields();
    showState();
    // Names and texts from files are in messages: their control characters are shown, not used.
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kCaption),
                    fromLatin1(printableText(latin1Text, TextBytes::Latin1)), QMessageBox::Ok,
                    isVisible() ? this : nullptr);
    box.exec();
}

}  // namespace polar
