#pragma once

struct App;

namespace Modulemetro {

// Turns the open company database (CompanyConnection) into a working session: finds the
// login user in the company's own users and checks his password, then reads the company's
// particulars, feature switches, options, GST kinds, colours and tasks into the Session and
// makes sure the rights view exists. Run again after the options are saved, so the session
// follows them at once.
//
// False when the user is refused ("User doesn't exist!", "Password Mismatch!", already
// shown); the caller only stops. It writes nothing to the company's data. A failing query
// throws DbError to the caller, and the steps before it keep their effect.
bool LoadCompanySession(App& app);

} // namespace Modulemetro
