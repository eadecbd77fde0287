#include "nobutton.h"
#include "testmain.h"

#include "toolkit/form.h"
#include "toolkit/textfield.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

// A frame holding a sparse array of cells, each with a code inside; two
// fields whose tab positions run against their creation order, two more
// inside the frame; a default and a cancel button.
const ControlRecord kRecords[] = {
    {.name = "Frame",
     .index = -1,
     .kind = Kind::GroupBox,
     .left = 10,
     .top = 20,
     .width = 300,
     .height = 200,
     .textSize = 10,
     .tabIndex = 2},
    {.name = "Cell",
     .index = 3,
     .kind = Kind::Rectangle,
     .left = 40,
     .top = 60,
     .width = 50,
     .height = 30,
     .parent = "Frame"},
    {.name = "Cell",
     .index = 1,
     .kind = Kind::Rectangle,
     .left = 100,
     .top = 60,
     .width = 50,
     .height = 30,
     .parent = "Frame"},
    // Placed in the cell of its own index, and in a cell named whole.
    {.name = "Code",
     .index = 1,
     .kind = Kind::Label,
     .left = 105,
     .top = 65,
     .width = 20,
     .height = 20,
     .parent = "Cell",
     .textSize = 10},
    {.name = "Code",
     .index = 3,
     .kind = Kind::Label,
     .left = 45,
     .top = 65,
     .width = 20,
     .height = 20,
     .parent = "Cell_3",
     .textSize = 10,
     .bold = true},
    {.name = "Inner",
     .index = 1,
     .kind = Kind::TextField,
     .left = 20,
     .top = 120,
     .width = 80,
     .height = 20,
     .parent = "Frame",
     .tabIndex = 1},
    {.name = "Inner",
     .index = 0,
     .kind = Kind::TextField,
     .left = 120,
     .top = 120,
     .width = 80,
     .height = 20,
     .parent = "Frame",
     .tabIndex = 0},
    {.name = "Last",
     .index = -1,
     .kind = Kind::TextField,
     .left = 10,
     .top = 230,
     .width = 80,
     .height = 20,
     .tabIndex = 3},
    {.name = "First",
     .index = -1,
     .kind = Kind::TextField,
     .left = 100,
     .top = 230,
     .width = 80,
     .height = 20,
     .underline = true,
     .tabIndex = 0},
    {.name = "Ok",
     .index = -1,
     .kind = Kind::PushButton,
     .left = 200,
     .top = 230,
     .width = 60,
     .height = 20,
     .text = "OK",
     .tabIndex = 1,
     .isDefault = true},
    {.name = "Cancel",
     .index = -1,
     .kind = Kind::PushButton,
     .left = 270,
     .top = 230,
     .width = 60,
     .height = 20,
     .text = "Annuler",
     .tabIndex = 1,
     .isCancel = true},
};

} // namespace

class TestForm : public QObject {
  Q_OBJECT

  std::unique_ptr<QWidget> m_content;
  std::unique_ptr<Form> m_form;

  QWidget *get(const char *name, int index = -1) const {
    return m_form->controls.get(QString::fromLatin1(name), index);
  }

private slots:
  void init() {
    QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData());
    m_content = std::make_unique<QWidget>();
    m_form = std::make_unique<Form>();
    m_form->create(m_content.get(), kRecords);
    m_form->applyTabOrder(m_content.get());
  }
  void cleanup() {
    m_form.reset();
    m_content.reset();
    QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData());
  }

  // By name, by (array name, index) and by object name; nothing for a
  // missing element or a mangled name.
  void lookUp_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("found");
    QTest::newRow("single") << "Frame" << -1 << "Frame";
    QTest::newRow("element") << "Cell" << 3 << "Cell_3";
    QTest::newRow("element by object name") << "Cell_1" << -1 << "Cell_1";
    QTest::newRow("array without index") << "Cell" << -1 << "";
    QTest::newRow("missing element") << "Cell" << 2 << "";
    QTest::newRow("past the last element") << "Cell" << 4 << "";
    QTest::newRow("single with index") << "Frame" << 0 << "";
    QTest::newRow("padded index") << "Cell_03" << -1 << "";
    QTest::newRow("no such name") << "Cel_3" << -1 << "";
  }
  void lookUp() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, found);
    QWidget *control = m_form->controls.get(name, index);
    QCOMPARE(control ? control->objectName() : QString(), found);
  }

  // The form knows each of its controls' index and window rectangle; a code
  // sits in the cell of its index.
  void placesAndIndexes() {
    const Controls &controls = m_form->controls;
    QCOMPARE(controls.creationOrder().size(), qsizetype(std::size(kRecords)));
    QCOMPARE(controls.nameCount(), 8);
    QCOMPARE(controls.named(QStringLiteral("Cell")),
             QList<QWidget *>({get("Cell", 3), get("Cell", 1)}));
    for (int i : {1, 3}) {
      QCOMPARE(get("Code", i)->parentWidget(), get("Cell", i));
      QCOMPARE(m_form->Index(get("Code", i)), i);
    }
    QCOMPARE(m_form->Index(get("Frame")), -1);
    QCOMPARE(m_form->Index(nullptr), -1);
    QWidget *code = get("Code", 3);
    QCOMPARE(m_form->windowGeometry(code), QRect(45, 65, 20, 20));
    QCOMPARE(QRect(code->mapTo(m_content.get(), QPoint(0, 0)), code->size()),
             m_form->windowGeometry(code));
  }

  // Two forms of the same table: each answers for its own controls only,
  // and moving a control of one leaves the other's records as they were.
  void recordsBelongToTheirForm() {
    QWidget content;
    Form other;
    other.create(&content, kRecords);
    QWidget *mine = get("Code", 3);
    QWidget *theirs = other.controls.get(QStringLiteral("Code"), 3);
    QCOMPARE(other.Index(theirs), 3);
    QCOMPARE(other.Index(mine), -1);
    QCOMPARE(other.windowGeometry(mine), QRect());
    QCOMPARE(m_form->Index(theirs), -1);
    QCOMPARE(m_form->windowGeometry(theirs), QRect());

    const QRect moved(50, 70, 30, 20);
    m_form->setWindowGeometry(mine, moved);
    QCOMPARE(m_form->windowGeometry(mine), moved);
    QCOMPARE(QRect(mine->mapTo(m_content.get(), QPoint(0, 0)), mine->size()), moved);
    QCOMPARE(other.windowGeometry(theirs), QRect(45, 65, 20, 20));
  }

  // A control gets a font of its own only where its design differs from the
  // font it inherits; either way it shows the designed one.
  void fonts() {
    QWidget *frame = get("Frame");
    QVERIFY(frame->testAttribute(Qt::WA_SetFont));
    QCOMPARE(frame->font().pixelSize(), 10);
    QWidget *plain = get("Code", 1);
    QVERIFY(!plain->testAttribute(Qt::WA_SetFont));
    QCOMPARE(plain->font().pixelSize(), 10);
    QVERIFY(!plain->font().bold());
    QWidget *bold = get("Code", 3);
    QVERIFY(bold->testAttribute(Qt::WA_SetFont));
    QCOMPARE(bold->font().pixelSize(), 10);
    QVERIFY(bold->font().bold());
    QVERIFY(get("First")->font().underline());
    QVERIFY(!get("Last")->testAttribute(Qt::WA_SetFont));
  }

  // Tab positions order the siblings of each parent, a parent's children
  // coming right after it; equal positions keep the creation order.
  void tabOrder() {
    QStringList order;
    QWidget *w = get("First");
    while (order.size() < 6) {
      if (w->focusPolicy() & Qt::TabFocus)
        order << w->objectName();
      w = w->nextInFocusChain();
    }
    QCOMPARE(order, QStringList({"First", "Ok", "Cancel", "Inner_0", "Inner_1", "Last"}));
  }

  // Return presses the default button and Escape the cancel button, while
  // shown and enabled.
  void defaultAndCancelButtons() {
    QStringList pressed;
    for (const char *name : {"Ok", "Cancel"})
      connect(static_cast<QPushButton *>(get(name)), &QPushButton::clicked, this,
              [&pressed, name] { pressed << QString::fromLatin1(name); });
    m_content->show();
    const auto press = [this](Qt::Key key) {
      const QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
      return m_form->pressDefaultButton(&event);
    };
    QVERIFY(press(Qt::Key_Return));
    QVERIFY(press(Qt::Key_Escape));
    QVERIFY(!press(Qt::Key_Space));
    get("Cancel")->setEnabled(false);
    QVERIFY(!press(Qt::Key_Escape));
    QCOMPARE(pressed, QStringList({"Ok", "Cancel"}));
  }

  // A control widens from its designed left and top to show its whole text,
  // as far as the limit; it never narrows.
  void widenToShowText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("width"); // -1: the text's whole width
    QTest::newRow("room for the text") << "une adresse assez longue" << 400 << -1;
    QTest::newRow("stops at the limit") << "une adresse assez longue" << 140 << 35;
    QTest::newRow("short text keeps its width") << "A" << 400 << 20;
  }
  void widenToShowText() {
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(int, width);
    auto *code = static_cast<QLabel *>(get("Code", 1));
    code->setText(text);
    m_form->widenToShowText(code, limit);
    if (width < 0)
      width = code->sizeHint().width();
    const QRect placed(105, 65, width, 20);
    QCOMPARE(m_form->windowGeometry(code), placed);
    QCOMPARE(QRect(code->mapTo(m_content.get(), QPoint(0, 0)), code->size()), placed);
  }

  // Each tab and each line break becomes one space, whatever stands around.
  void singleLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("tab") << "a\tb"
                         << "a b";
    QTest::newRow("LF") << "a\nb"
                        << "a b";
    QTest::newRow("CR") << "a\rb"
                        << "a b";
    QTest::newRow("CR LF, one break") << "a\r\nb"
                                      << "a b";
    QTest::newRow("LF CR, two breaks") << "a\n\rb"
                                       << "a  b";
    QTest::newRow("breaks in a row") << "a\r\r\n\n\t\r\nb"
                                     << "a     b";
    QTest::newRow("at both ends, beside spaces") << "\r\n a \t"
                                                 << "  a  ";
    QTest::newRow("no break") << "12 rue des Lilas"
                              << "12 rue des Lilas";
  }
  void singleLine() {
    QFETCH(QString, text);
    QFETCH(QString, line);
    QCOMPARE(::singleLine(text), line);
  }

  // The end of what was typed in a masked field and the end of its entry,
  // past the separators after it, read from the mask and the text the field
  // shows: separators and blanks are not entered. The escape rows tell a
  // backslash read as the escape it is from one read as a separator of its
  // own, as an entered character or as nothing.
  void endOfEntry_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("end");
    QTest::newRow("empty date") << "##/##/####"
                                << "" << 0 << 0;
    QTest::newRow("day only, past the separator") << "##/##/####"
                                                  << "12" << 2 << 3;
    QTest::newRow("day and month") << "##/##/####"
                                   << "12/03/" << 5 << 6;
    QTest::newRow("whole date") << "##/##/####"
                                << "12/03/1950" << 10 << 10;
    QTest::newRow("a blank before the last digit") << "##/##/####"
                                                   << "1 /03/1950" << 10 << 10;
    QTest::newRow("blank of its own") << "##/##/####;_"
                                      << "12/03/" << 5 << 6;
    QTest::newRow("separator equal to the blank") << "999 999"
                                                  << "12" << 2 << 2;
    QTest::newRow("escaped input letter is a separator") << "\\A99"
                                                         << "" << 0 << 1;
    QTest::newRow("after an escaped separator") << "\\A99"
                                                << "A1" << 2 << 2;
    QTest::newRow("escaped letter after the blanks") << "99\\A"
                                                     << "1" << 1 << 1;
    QTest::newRow("escaped letter before a blank") << "9\\A9"
                                                   << "1" << 1 << 2;
    QTest::newRow("escaped letter between digits") << "9\\A9"
                                                   << "12" << 3 << 3;
    QTest::newRow("escaped letter before a separator") << "\\A-9"
                                                       << "" << 0 << 2;
    QTest::newRow("case marks take no place") << ">AA!aa"
                                              << "ABcd" << 4 << 4;
  }
  void endOfEntry() {
    QFETCH(QString, mask);
    QFETCH(QString, text);
    QFETCH(int, typed);
    QFETCH(int, end);
    QLineEdit field;
    field.setInputMask(mask);
    field.setText(text);
    QCOMPARE(::endOfTyped(field.inputMask(), field.displayText()), typed);
    QCOMPARE(::endOfEntry(field.inputMask(), field.displayText()), end);
  }

  // pasteOnOneLine pastes as the paste keys do, and not into a read-only
  // field.
  void pasteOnOneLine_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("text");
    QTest::newRow("editable") << false << "chez 12 rue des Lilas";
    QTest::newRow("read-only") << true << "chez ";
  }
  void pasteOnOneLine() {
    QFETCH(bool, readOnly);
    QFETCH(QString, text);
    QGuiApplication::clipboard()->setText("12 rue\ndes Lilas");
    TextField field("chez ");
    field.setReadOnly(readOnly);
    field.pasteOnOneLine();
    QCOMPARE(field.text(), text);
  }
};

VORDANE_TEST_MAIN(TestForm)
#include "tst_form.moc"
