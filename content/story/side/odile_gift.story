@Gift 81 keeper=odile

- bg=stacks music=HEARTH: I left the bottle on Odile's desk and tried to look like someone who had not. | 我把墨水瓶放在奥黛尔桌上，努力装出没放过的样子。
odile ?: This has no number. | 这个没有编号。
me: It isn't lost. It's a present. | 它不是失物，是礼物。
odile surprise: It is violet. | 是紫罗兰色的。
odile evade: The Trust supplies black for entries and red for returns. There is no class of fact that requires violet. | 港务会配发黑墨水记条目，红墨水销账。没有哪一类事实需要用到紫色。
me: Posy says you stop at the stationer's window every market day. | 波茜说你每个赶集日都在文具店橱窗前站一会儿。
odile angry cross: I am checking that it is still overpriced. | 我是在确认它是否依然定价过高。
-: She drew the cork, though, and smelled it, and shut her eyes. | 可她还是拔开瓶塞，闻了闻，闭上了眼睛。
odile: One would have to establish a category. | 那就得新设一个类别。
*: Things that are nobody's business. | “与旁人无关之事”。
  odile wry: That is most things. I should run dry by Friday. | 那几乎是所有的事。不到星期五就得用光。
*: Things that went right. | “顺心之事”。
  odile wry: Then the bottle should last for years. How economical. | 那这一瓶够用好多年。真是节省。
- sound=Paper: She turned to the very back of the ledger, where the pages had never seen daylight, and ruled a new heading. | 她把总账翻到最后，那几页从没见过天日。她画线，写下一个新的栏目。
odile 2: "Things which arrived without having been lost by anyone." | “无人遗失而自行到来之物。”
-: She wrote "1. Ink." She looked at me over her spectacles. She changed the 1 to a 2, and wrote something short above it. | 她写下“一、墨水”。她从镜片上方看了看我，把“一”改成“二”，又在上面添了短短一行。
me: What's number one? | 第一条是什么？
odile smile reward=9110: It arrived with the winter. The ink is wet, {0}. Do not lean. | 入冬时到的。墨迹未干，{0}。别凑过来。
