#pragma once
#include "screens/ThreadScreen.h"

class SSSOkuList;

// The forum thread: the topic selected in the topic list with its answers, and the reply bar that
// answers the topic. The thread keeps the topic it was opened with: the topic list may load again
// meanwhile.
class SSSOku : public ThreadScreen {
    Q_OBJECT
public:
    SSSOku();
    ~SSSOku() override;

    void disposeTemporarily() override;

    SSSOkuList* list() const { return m_list; }
    // The id of the topic this opening shows and answers.
    QString topicId() const { return m_topicId; }

    static inline const QString SENT = QStringLiteral(
        "Mesajınız başarıyla gönderildi. Mesajınız onaylandıktan sonra yayına alınacaktır.");
    static inline const QString SEND_FAILED = QStringLiteral("Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");

protected:
    void addedToStage() override;
    void opened() override;
    PhpData::Pairs threadRequest() const override;
    void fillThread(const QString& reply) override;
    PhpData::Pairs answerRequest(const QString& answer) const override;

private:
    void drawGame();

    SSSOkuList* m_list = nullptr;
    QString m_topicId;
};
