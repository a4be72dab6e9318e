#include "client/model/mail.h"

#include <QNetworkAccessManager>
