-- The whole session of use under a version 1 host.
require("whole_session")(0x0100)
