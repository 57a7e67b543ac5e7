#pragma once
#include "screens/ServiceScreen.h"
#include <QList>

class TextLabel;

// The member's account page: the profile as last loaded, read-only, with a request to the branch
// to update it, the way to the password change, and logout.
class Hesabim : public ServiceScreen {
    Q_OBJECT
public:
    Hesabim();
    ~Hesabim() override;

    void initialize() override;

    // The value label of each profile row, top to bottom.
    QList<TextLabel*> values;
    DisplayObject* sifre_mc = nullptr;
    DisplayObject* adres_mc = nullptr;
    DisplayObject* guncelle_btn = nullptr;
    TextLabel* guncelle_txt = nullptr;

    static inline const QString UPDATE_OFFER = QStringLiteral("Profil Bilgileriniz Güncel Değil mi ?");
    static inline const QString UPDATE_SENDING = QStringLiteral("İsteğiniz gönderiliyor. Lütfen bekleyiniz.");
    static inline const QString UPDATE_SENT = QStringLiteral("Bilgileri güncelleme isteği gönderildi..");
    static inline const QString UPDATE_SENT_EARLIER = QStringLiteral("Bilgileri güncelleme isteğiniz gönderildi.");

protected:
    void addedToStage() override;

private:
    void drawGame();
    DisplayObject* addRow(const QString& name, const QString& title, qreal top, qreal iconRight, qreal iconBottom);
    // Sizes row i to its title and value, underline along its bottom.
    void fitRow(int i);
    // Sizes the rows and stacks them down from the first one's place; returns the last one's bottom.
    qreal stackRows();
    void layOut();
    void updateData();
    void guncelleClick();
    void gucelleService();
    void hesabimError();
    void kapatClick();
    void oturumuKapat();
    void sifreDegistirClick();
    void showOffer(bool offered);

    QList<DisplayObject*> m_rows;     // top to bottom, the address last
    QList<TextLabel*> m_titles;
    qreal m_valueLineHeight = 0;
};
