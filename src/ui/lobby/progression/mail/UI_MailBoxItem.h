#pragma once

#include "engine/core/Task.h"
#include "framework/ui/UI_Base.h"
#include "net/ScreenPackets.h"

// One mail. The server decides whether its claim pays. A mail whose reward this game does not know can only be read.
class UI_MailBoxItem : public UI_Base {
public:
    bool Init() override;
    void SetInfo(WebPacket::MailBoxPacket mail);

private:
    NESTED_ENUM(Objects, MailBoxItemClaimed, CompleteText, UnknownRewardText);
    NESTED_ENUM(Buttons, MailBoxItemButton);
    NESTED_ENUM(Texts, MailBoxItemCount, MailBoxItemTitleText, MailBoxItemLetfText, MailBoxItemContentText);
    NESTED_ENUM(Images, MailBoxRewardIItemImage, MailBoxRewardFrameImage);

    void Refresh();
    Task<> OnClickMailBoxItemClaimButton();

    WebPacket::MailBoxPacket _mailBox;
};
