// The main window: every control in its place from the window's layout
// table, bound to the window's procedures.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>

#include <QFont>
#include <QWidget>

#include "accessible_names.h"
#include "key_navigation.h"
#include "window_fields.h"
#include "window_layout.h"
#include "window_procedures.h"
#include "window_start.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace polar {

class ChartWidget;
class EntryListModel;
class SpeedToFlyWindow;

class Form1 : public QWidget, private UserMessages {
public:
    // Shows procedures whose start-up may still be running on another thread
    // (see runStartUp): the controls are built meanwhile, and `awaitStartUp`
    // returns once it is done, before anything of `start` is read.
    Form1(std::unique_ptr<WindowStart> start, const std::function<void()>& awaitStartUp);

    // Picks the polar file `fileName` of the list as a click on its entry
    // does; false when the list has no such file.
    bool pickPolarFile(const std::filesystem::path& fileName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The first one puts the list in order, off the window's thread.
    void paintEvent(QPaintEvent* event) override;

private:
    void showMessage(const std::string& latin1Text) override;

    // The controls, region by region, from the layout table.
    void buildControls();
    void buildBackground();
    void buildCaptions();
    void buildPointFields();
    void buildCommandRow();
    void buildChart();
    void buildExportLine();
    void buildSpeedTable();
    void buildHelpAndExit();
    void buildBanner();
    void buildModelRow();
    template <typename Control>
    Control* make(const char* name);
    QLineEdit* makeField(const char* name);
    QPushButton* makeButton(const char* name);
    void tieLabels();
    void setTabOrder();
    void connectCommands();

    // Runs a procedure on the widgets' texts and shows what it changed.
    template <typename Procedure>
    void run(Procedure procedure);
    void pullFields();
    void pushFields();
    void showState();
    QLineEdit* lineEdit(FieldId id) const;
    QWidget* focusTargetOf(FocusTarget target) const;
    // Tells the chart's description, its tool tip and the speed-to-fly
    // window which curves are shown.
    void showCurves();
    void openSpeedToFly();
    // The glider list's dialog; a polar file written from it is added to the
    // list and picked as a click on its entry picks it.
    void openGliderList();
    // The dialog of the polar flown in flight logs; a polar file saved from
    // it is added and picked as the glider list's is.
    void openLogPolar();
    // Adds a polar file just written into the folder to the list and picks it.
    void addAndPick(const std::filesystem::path& fileName);
    // The list in its order: made on another thread once the first frame is
    // painted, so that it takes nothing from the start; whatever needs the
    // order first waits for it (awaitOrder).
    void startOrdering();
    void awaitOrder();

    std::unique_ptr<WindowStart> start_;
    std::array<QWidget*, kFieldCount> fieldWidgets_{};
    ChartWidget* picture1_ = nullptr;
    QPlainTextEdit* text5_ = nullptr;
    QComboBox* suchErgebnis_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    QPushButton* command4_ = nullptr;
    QPushButton* command5_ = nullptr;
    QPushButton* cmdEnde_ = nullptr;
    ShownCurves shownCurves_;                 // for the chart's description
    SpeedToFlyWindow* speedToFly_ = nullptr;  // made when first asked for
    EntryListModel* entryList_ = nullptr;
    bool painted_ = false;
    std::future<CatalogueEntries> ordering_;  // the list in order, being made
};

// The font of the window's background and captions; the program's dialogs use
// it too, so every text of the program looks alike.
QFont windowFont();

// The decimal separator of the user's locale as one Latin-1 character.
char localeDecimalSeparator();

// The help text built into the program, the same as the shipped help file.
std::string builtInHelpText();

}  // namespace polar
