-- screenshot() writes a PNG of the form into the --shots folder.
local dir = shots_folder()
expect(dir ~= nil, "the run has a --shots folder")
local f = Form{ Caption="Shot", Width=120, Height=60 }
local a = f:add("InputProbe", "A", { Left=8, Top=8, Width=80, Height=24 })
os.remove(dir .. "/probe.png")
screenshot("probe.png")
local file = io.open(dir .. "/probe.png", "rb")
expect(file ~= nil, "the screenshot file exists")
if file then
  expect_eq(file:read(8), "\x89PNG\r\n\x1a\n", "the file is a PNG")
  file:close()
end
f:close()
