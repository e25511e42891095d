@Memory_02 74 keeper=teo

- bg=lamp_room music=CAPER: The day before the Trust's inspection, the lamp drive stripped a gear. Teo had been inside it since dawn. | 港务会来检查的前一天，大灯的传动齿轮崩了。泰奥从天亮起就钻在里面。
teo angry: Small spanner. No, the small small spanner. | 小扳手。不是，那把小的小扳手。
- sound=Knock: Somebody had climbed all hundred and twelve stairs, carrying a shoebox. It was Wren from the net store, aged eight. | 有人抱着一只鞋盒，爬完了整整一百一十二级台阶。是渔网仓库家的小鹪，八岁。
-: "Mr Teo," she said. "I made a thing. It's for catching wind, so you can have it later." | “泰奥先生，”她说，“我做了个东西。是用来装风的，这样以后也有风用。”
teo evade: Mm? Lovely. Go on, I'm listening. Pass the oil. | 嗯？真不错。讲吧，我听着呢。把油壶递我。
- music=off: She looked at the back of his head for a bit. Then she put the lid on the box and said it wasn't finished anyway. | 她对着他的后脑勺看了一会儿。然后盖上盒子，说反正也还没做完。
-: Her feet started down the stairs. The stairs come out beside the sea. | 她的脚步声往楼下去了。楼梯的尽头，就挨着海。
*: Teo. What did you just say to her? | 泰奥。你刚才对她说了什么？
  teo: I said go on, I'm list... | 我说讲吧，我听着……
*: Softly close the lid of his toolbox. | 轻轻合上工具箱的盖子。
  -: It made the same small noise as the shoebox. His hands stopped. | 那一声轻响，和鞋盒的一模一样。他的手停住了。
teo surprise shock: Oh, no. Oh, it's so easy. I wasn't even being unkind. I was only thinking about a gear. | 不。天哪，原来这么容易。我连坏心都没有。我只是在想一个齿轮。
teo sad: All those ordinary days, before the gull. That's all Dad was doing. Thinking about a gear. | 海鸥那件事之前，那么多平常日子，我爸也只是这样。只是在想一个齿轮。
- rush clear: He took the stairs by the banister. | 他是顺着扶手滑下去的。
- bg=shore sound=Wave: She was at the water's edge, with the box drawn back over her shoulder. | 她站在水边，盒子已经举过了肩头。
teo shout: Wren! One moment! | 小鹪！稍等！
- music=GLIMMER: He wiped his hands. He laid the spanner on the sand, took off his goggles, knelt down, and looked up. | 他擦干净手，把扳手放在沙上，摘下护目镜，跪下来，抬起了头。
teo smile: Now. | 请讲。
-: It was a jam jar with a cat flap. They were still discussing the hinge at sunset, and I turned the great lamp by hand all night. | 那是一只装了活板门的果酱瓶。日落时他们还在讨论合页，那一整夜，大灯是我用手推着转的。
teo laugh reward=9110: She's calling it the Mark One. {0}, we opened it at supper, and I swear the candle moved. | 她管它叫第一型。{0}，我们晚饭时把它打开了，我发誓，烛火动了一下。
