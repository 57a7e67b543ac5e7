#pragma once
#include "screens/list/DetailHeader.h"
#include "screens/list/PictureCard.h"
#include "support/ScreenTest.h"
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

class DisplayObject;
class EmptyState;
class ListView;
class Spinner;

// The course list and detail, or the event list and detail, on the whole shell with the fake
// service and clock, for a member logged in on a phone, the pictures under http://img.example/.
// Both pairs work alike: each opening of the list asks for it and shows it as picture cards
// (the events under an entry row into the past events), a card opens its detail over the list,
// and the detail shows its body once the member's status for it has come. The navigation ids
// are recorded on the shell (in `nav`).
//
//   CourseEventTest app(CourseEventTest::Kind::Event);
//   app.open();                          // the three events of EVENTS
//   app.tapCard(0, "1~1:12~2:5");        // Panel's detail, the member going
//   QCOMPARE(app.shownStatus(), QStringList({"12 Kişi", "5 Kişi"}));
class CourseEventTest : public ScreenTest {
public:
    enum class Kind { Course, Event };
    static const QList<Kind> ALL;
    static const char* label(Kind kind);   // "course", "event"

    // One piece of a "courselist" reply: twelve fields, and the tail (field 12 and the link).
    static QString course(const QString& id, const QString& name, const QString& start, const QString& st,
                          const QString& tail = QStringLiteral("~x~https://example.org/kurs"));
    // One piece of an "eventlist" reply; a null link leaves the field out.
    static QString event(const QString& id, const QString& name, const QString& start, const QString& link);
    static const QString LONG_NAME;
    // Three courses: 101 "Topraklama" with its link, 102 of the long name without one, 103
    // "Aydınlatma"; three events: 201 "Panel" with its link, 202 "Gezi" without one, 203 "Söyleşi".
    static const QString COURSES;
    static const QString EVENTS;

    // An empty screen size is the kind's: tall enough for three cards, and for a whole detail,
    // in view at the design scale.
    explicit CourseEventTest(Kind kind, const QSize& screen = QSize());

    // COURSES or EVENTS.
    const QString& three() const;
    // The list opened from the home grid with the kind's three, or with that list reply.
    void open();
    void open(const QString& reply);
    // The list opened with the kind's three, pictures of those sizes served for the first of them
    // in turn (the others' not served), and a frame let pass for what came to be drawn.
    void openWithPictures(const QList<QSize>& sizes);
    // The card of that index tapped (its detail opened), with this status reply first when one is
    // given.
    void tapCard(int index, const QString& status = QString());

    // The names the kind's screens and requests go by.
    struct Names {
        QString list;            // the list screen
        QString detail;          // the detail screen
        QString listOperation;
        QString statusOperation;
        QString menuId;          // the home grid's id that opens the list
        QString closeId;
        QString detailStartId;
        QString detailCloseId;
        QString requestId;       // the request form, from the list's foot
        QString cardName;
        QString emptyText;
        QString link;            // the link of the first of the three
    };
    const Names& names() const;

    // The list screen's parts.
    Spinner* loader() const;
    EmptyState* emptyState() const;
    DisplayObject* requestButton() const;
    ListView* list() const;
    bool listShown() const;
    QList<DisplayObject*> cards() const;   // the picture cards, top to bottom
    const PictureCard::Parts& cardParts(int index) const;

    // What the kind's holder keeps: how many are held, whether the list is to be fetched again,
    // the index tapped, and a record's id and status fields (the course's "my"; the event's "my",
    // "katilim" and "belki").
    int held() const;
    bool refreshFlag() const;
    void setRefreshFlag(bool refresh);
    int selected() const;
    QString heldId(int index) const;
    QStringList heldStatus(int index) const;
    // The holder emptied under the cards still drawn, nothing selected.
    void emptyHolder();

    // The detail's parts; null without a body.
    ListView* detailList() const;
    DisplayObject* body() const;
    bool bodyShown() const;
    const DetailHeader::Parts& header() const;
    DisplayObject* link() const;
    // What the body shows of the member's status: the course's registration line; the event's
    // going and maybe counts.
    QStringList shownStatus() const;

    const Kind kind;
    std::unique_ptr<NavigationRecorder> nav;
};
