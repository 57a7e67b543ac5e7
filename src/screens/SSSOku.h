#pragma once
#include "screens/ServiceScreen.h"

class ReplyBar;
class SSSOkuList;
class Spinner;

// The forum thread: the topic selected in the topic list with its answers, loaded on every
// opening and again after every answer the service accepts, and the reply bar that answers the
// topic. The thread keeps the topic it was opened with: the topic list may load again meanwhile.
class SSSOku : public ServiceScreen {
    Q_OBJECT
public:
    SSSOku();
    ~SSSOku() override;

    void initialize() override;
    void disposeTemporarily() override;

    SSSOkuList* list() const { return m_list; }
    ReplyBar* replyBar() const { return m_bar; }
    Spinner* spinner() const { return m_spinner; }
    // The id of the topic this opening shows and answers.
    QString topicId() const { return m_topicId; }

    static inline const QString SENT = QStringLiteral(
        "Mesajınız başarıyla gönderildi. Mesajınız onaylandıktan sonra yayına alınacaktır.");
    static inline const QString SEND_FAILED = QStringLiteral("Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");

protected:
    void addedToStage() override;
    void setInputsVisible(bool visible) override;

private:
    void drawGame();
    void SSSReadService();
    void updateData();
    void mesajGonder();

    SSSOkuList* m_list = nullptr;
    ReplyBar* m_bar = nullptr;
    Spinner* m_spinner = nullptr;
    QString m_topicId;
};
