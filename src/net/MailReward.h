#pragma once

#include "net/ScreenPackets.h"

namespace Data {
struct MaterialData;
}

// The material that a mail grants. Null when its id is not a number or not in the table: such a mail is never claimed.
const Data::MaterialData* MailReward(const WebPacket::MailBoxPacket& mail);
