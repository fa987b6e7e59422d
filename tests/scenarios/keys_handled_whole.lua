-- keys() returns once its keys have been handled whole: the event procedures they fired have
-- returned, and what those procedures typed, waited for or pumped has been handled too. The
-- script never resumes inside a procedure that waits, and a procedure's own keys are never left
-- behind. Each case types "1" into a box whose procedure acts on that key; the text seen when
-- keys() returns is the text that typing the given keys by hand gives a box without procedures.
local f = Form{ Caption="Keys", Width=200, Height=100 }
local a = f:add("KoRealInput", "A", { Left=8, Top=8, Width=120, Height=24 })
local plain = f:add("KoRealInput", "Plain", { Left=8, Top=40, Width=120, Height=24 })

-- The text typing `typed` gives a box that no procedure acts on.
local function typed_by_hand(typed)
  plain.Text = ""
  focus(plain)
  keys(typed)
  return plain.Text
end

local acting = nil  -- what the procedure of the case does, and where
local done = false  -- the procedure has run to its end
local function act(where, ev)
  if acting == nil or acting.where ~= where or (ev.KeyAscii or ev.KeyCode) ~= acting.key then
    return
  end
  local now_acting = acting
  acting = nil  -- the procedure's own keys run their procedures without acting again
  now_acting.does()
  done = true
end
function A_KeyDown(ev) act("KeyDown", ev) end
function A_KeyPress(ev) act("KeyPress", ev) end
function A_KeyUp(ev) act("KeyUp", ev) end

local cases = {
  -- where, the key it acts on (KeyAscii for KeyPress, KeyCode else), what it does, the same
  -- as typed by hand, the time the keys took. The character of a key is made before its
  -- KeyDown procedure runs, so that one's keys come after it.
  { "KeyPress", 49, function() wait(10) end, "1", 10 },
  { "KeyPress", 49, function() pump() end, "1", 0 },
  { "KeyPress", 49, function() keys("9") end, "91", 0 },
  { "KeyPress", 49, function() wait(10) keys("9") end, "91", 10 },
  { "KeyPress", 49, function() keys("9") wait(25) keys("8") end, "981", 25 },
  { "KeyDown", 49, function() wait(5) end, "1", 5 },
  { "KeyDown", 49, function() keys("7") end, "17", 0 },
  { "KeyUp", 49, function() wait(30) keys("9") end, "19", 30 },
  { "KeyUp", 49, function() pump() keys("{BS}") end, "1{BS}", 0 },
}
for _, case in ipairs(cases) do
  local where, key, does, by_hand, took = case[1], case[2], case[3], case[4], case[5]
  local label = where .. " that does " .. by_hand
  local want = typed_by_hand(by_hand)
  a.Text = ""
  focus(a)
  acting = { where = where, key = key, does = does }
  done = false
  local before = now()
  keys("1")
  expect(done, label .. ": the procedure has returned when keys() returns")
  expect_eq(a.Text, want, label .. ": the text when keys() returns")
  expect_eq(now() - before, took, label .. ": the time the keys took")
end
