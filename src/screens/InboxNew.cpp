/*
 * Runs one compose form in several modes, with sceneHandler deciding both the texts shown and the
 * request posted. open() sets the mode and initializes the form, resetFields() puts in the mode's
 * captions and recipient, and gonderClick() checks the fields, prepares the texts and hands them
 * to one of two send methods. For a new message the office comes from the selection kept in
 * Inbox_db.
 */
#include "screens/InboxNew.h"
#include "data/Inbox_db.h"
#include "data/User_db.h"
#include "net/service/ForumClient.h"
#include "net/service/MessagesClient.h"
#include "utils/Dialogs.h"
#include "utils/FormatUtil.h"

namespace {
// The texts that differ by mode, in the order the braced returns of textsOf() fill them: all are
// strings, so a swapped pair would still compile.
struct ModeTexts {
    QString title;
    QString recipient;   // empty: the office whose conversations are open
    QString subjectCaption;
    QString subjectPlaceholder;
    QString messageCaption;
    QString messagePlaceholder;
};

ModeTexts textsOf(const QString& mode)
{
    const QString konu = QStringLiteral("Konu");
    const QString konuPlaceholder = QStringLiteral("Mesajın Konusunu Yazınız");
    const QString mesaj = QStringLiteral("Mesajınız");
    const QString mesajPlaceholder = QStringLiteral("Mesajınızı Buraya Yazınız");
    if (mode == InboxNew::KURS)
        return {QStringLiteral("Kurs Talebi"), QStringLiteral("Kurs Talebi"), konu, konuPlaceholder, mesaj,
                mesajPlaceholder};
    if (mode == InboxNew::ETKINLIK)
        return {QStringLiteral("Etkinlik Talebi"), QStringLiteral("Etkinlik Talebi"), konu, konuPlaceholder, mesaj,
                mesajPlaceholder};
    // Here "Konu" captions the message body, while the subject field is called "Konu Başlığı".
    if (mode == InboxNew::FORUM)
        return {QStringLiteral("Yeni Konu"), QStringLiteral("Forum Yönetimi"), QStringLiteral("Konu Başlığı"),
                QStringLiteral("Bir Konu Başlığı Yazınız"), konu, QStringLiteral("Konunuzu Buraya Yazınız")};
    // INBOX, and any mode not matched above, is treated as a new message to the selected office.
    return {QStringLiteral("Yeni Mesaj"), QString(), konu, konuPlaceholder, mesaj, mesajPlaceholder};
}

// The office whose tile opened the conversations; an empty one if the index is stale.
InboxContact chosenContact()
{
    return Inbox_db::new_ar.value(Inbox_db::kime_selected);
}
}  // namespace

InboxNew::InboxNew() : MessageForm(QStringLiteral("InboxNew")) {}

InboxNew::~InboxNew() = default;

void InboxNew::open(const QString& mode)
{
    // The mode is set before initialize(), since resetFields() picks its texts by it.
    sceneHandler = mode;
    initialize();
}

void InboxNew::resetFields()
{
    const ModeTexts texts = textsOf(sceneHandler);
    setTitle(texts.title);
    // kime_ar supplies the name shown here and new_ar the id posted later, both at kime_selected,
    // so the two arrays must keep the same order.
    setRecipient(texts.recipient.isEmpty() ? Inbox_db::kime_ar.value(Inbox_db::kime_selected) : texts.recipient);
    konu()->setCaptionText(texts.subjectCaption);
    konu()->setPlaceholderText(texts.subjectPlaceholder);
    mesaj()->setCaptionText(texts.messageCaption);
    mesaj()->setPlaceholderText(texts.messagePlaceholder);
    MessageForm::resetFields();
}

void InboxNew::gonderClick()
{
    // The checks read the texts as typed; "~" and "|" go only from what is posted.
    if (konu()->text().isEmpty()) {
        Dialogs::alert(Dialogs::INFO_TITLE,
                       forum() ? QStringLiteral("Lütfen mesaj konusunu yazınız")
                               : QStringLiteral("Lütfen mesajın konusunu belirtiniz"),
                       Dialogs::OK);
        // Leaving here keeps what was typed, and only one alert appears when both fields are
        // empty.
        return;
    }
    if (mesaj()->text().isEmpty()) {
        Dialogs::alert(Dialogs::INFO_TITLE,
                       forum() ? QStringLiteral("Lütfen konunuzu yazınız") : QStringLiteral("Lütfen mesajınızı yazınız"),
                       Dialogs::OK);
        return;
    }
    // Only these copies are changed for posting; the fields keep the member's own text.
    const QString title = FormatUtil::postedText(konu()->text());
    const QString message = FormatUtil::postedText(mesaj()->text());
    if (forum())
        forumGonderService(title, message);
    else
        mesajGonderService(title, message);
}

void InboxNew::mesajGonderService(const QString& title, const QString& message)
{
    // Both request modes post through the same call and pass no office id: the recipient on the
    // form is only a caption for them. A new message looks up its office's id at the moment of
    // sending.
    const bool request = sceneHandler == KURS || sceneHandler == ETKINLIK;
    send(request ? MessagesClient::officeRequest(User_db::IDENT_ID, User_db::NAME, title, message)
                 : MessagesClient::newMessage(User_db::IDENT_ID, User_db::NAME, chosenContact().id, title, message),
         Dialogs::MESSAGE_SENT);
}

void InboxNew::forumGonderService(const QString& title, const QString& message)
{
    // This text replaces the usual sent message because a topic appears only after approval.
    send(ForumClient::newTopic(User_db::IDENT_ID, User_db::NAME, title, message),
         QStringLiteral("Yeni konu isteğiniz başarıyla iletildi. Onaylandıktan sonra yayına alınacaktır."));
}
