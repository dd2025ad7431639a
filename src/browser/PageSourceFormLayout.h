#pragma once

#include <QList>
#include <QRect>

namespace kaede {

// Where the controls of the page source settings window "Form5" go for a window of FW x FH twips:
// the preview "IE2" takes what the boxes on its right and the rows under it leave.
class PageSourceFormLayout {
public:
    static constexpr int kBoxCount = 8;

    struct Places {
        QRect preview;        // IE2
        QRect hideScrollBars; // Check1
        QRect tryIt;          // Label2 "試してみる"
        QRect playersOn;      // Check2
        QRect folderView;     // Label7 "フォルダ表示設定"
        QRect playerDetails;  // Label6 "外部プレーヤーの詳細設定"
        QRect defaults;       // Label5 "初期設定"
        QRect cancel;         // Label4 "キャンセル"
        QRect ok;             // Label3 "OK"
        QList<QRect> boxes;   // Text1_0 .. Text1_7
        QRect listMark;       // Label1 "リスト(自動生成)"
    };

    static Places places(int width, int height);
};

} // namespace kaede
