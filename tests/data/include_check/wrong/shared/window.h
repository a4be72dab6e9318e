#pragma once
#include "client/model/mail.h"
