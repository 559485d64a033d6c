// The sign-in service's refusals become our codes, whatever shape the answer has.
#include <gtest/gtest.h>

#include "comunNube/IdentityToolkitErrores.h"

namespace ralvenix::plugins {
namespace {

// Builds the body by plain concatenation, so neither argument may hold a quote or a backslash. The
// code inside the JSON stays 400 even in the row with HTTP status 500, which must still come out
// as unavailable: the inner number does not decide.
std::string errorGoogle(const std::string& mensaje, const std::string& estado = "INVALID_ARGUMENT") {
    return R"({"error":{"code":400,"message":")" + mensaje + R"(","status":")" + estado + R"("}})";
}

TEST(IdentityToolkitErrores, CadaMotivoDaSuCodigo) {
    // Some reasons arrive with a detail after " : ", as in WEAK_PASSWORD, and must be recognised
    // by the part before it. An unknown reason falls back to internal. With no usable body the
    // HTTP status decides: 429 with an empty body is too-many-requests, 503 with HTML is
    // unavailable, while 400 or 404 with something other than the expected object is internal.
    const struct {
        int estado;
        std::string cuerpo;
        const char* codigo;
    } casos[] = {
        {400, errorGoogle("EMAIL_NOT_FOUND"), "invalid-credential"},
        {400, errorGoogle("INVALID_PASSWORD"), "invalid-credential"},
        {400, errorGoogle("INVALID_LOGIN_CREDENTIALS"), "invalid-credential"},
        {400, errorGoogle("TOO_MANY_ATTEMPTS_TRY_LATER : Access to this account has been temporarily disabled"),
         "too-many-requests"},
        {400, errorGoogle("WEAK_PASSWORD : Password should be at least 6 characters"), "weak-password"},
        {400, errorGoogle("INVALID_EMAIL"), "invalid-email"},
        {400, errorGoogle("EMAIL_EXISTS"), "email-already-in-use"},
        {400, errorGoogle("CREDENTIAL_TOO_OLD_LOGIN_AGAIN"), "requires-recent-login"},
        {400, errorGoogle("TOKEN_EXPIRED"), "unauthenticated"},
        {400, errorGoogle("INVALID_REFRESH_TOKEN"), "unauthenticated"},
        {400, errorGoogle("USER_NOT_FOUND"), "user-not-found"},
        {400, errorGoogle("INVALID_ID_TOKEN"), "unauthenticated"},
        {400, errorGoogle("USER_DISABLED"), "user-disabled"},
        {400, errorGoogle("API key not valid. Please pass a valid API key."), "failed-precondition"},
        {400, errorGoogle("SOMETHING_NEW"), "internal"},
        {429, "", "too-many-requests"},
        {503, "<html>Service Unavailable</html>", "unavailable"},
        {500, errorGoogle("INTERNAL_ERROR", "INTERNAL"), "unavailable"},
        {400, "no es json", "internal"},
        {400, R"({"error":"texto"})", "internal"},
        {404, "[1,2]", "internal"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cuerpo);
        EXPECT_EQ(errorIdentityToolkit(c.estado, c.cuerpo).codigo(), c.codigo);
    }
}

TEST(IdentityToolkitErrores, ElTextoNoRepiteLoQueTraeLaRespuesta) {
    // A peer could echo what it was sent; only the reason goes into the message.
    const ErrorNube e = errorIdentityToolkit(400, errorGoogle("SOMETHING_NEW : idToken=secreto-123"));
    EXPECT_EQ(std::string(e.what()).find("secreto-123"), std::string::npos) << e.what();
    // The first check alone would also pass on an empty message; this one makes sure the reason
    // survives.
    EXPECT_NE(std::string(e.what()).find("SOMETHING_NEW"), std::string::npos) << e.what();
}

}  // namespace
}  // namespace ralvenix::plugins
