@Episode 21 number=17

- bg=shore music=CAPER sound=Gull: The fourth early was found by the Commissioner, and had to be bought from him for most of a kipper. | 第四件早到物是专员发现的。我们花了大半条熏鱼才从它手里买下来。
teo laugh 2: Hand it over, you bandit! What have we got? A bit of bottle? The decanter of doom? | 交出来，你这强盗！是什么？瓶子碴儿？末日醒酒器？
- music=off show=teo surprise: It was a wedge of glass, as long as my hand. There was a bubble in it. | 那是一块楔形的玻璃，有我手掌那么长。里面有个气泡。
teo sad: Oh. Hello, Gerald. | 哦。你好啊，杰拉德。
teo evade: He's bedded in brass, you know. Four bolts. You couldn't get him out unless the whole lens was in pieces. | 他是嵌在黄铜里的，四颗螺栓。除非整个透镜都碎了，不然他出不来。
teo laugh sweat: Which is fine! I've always wanted a jigsaw! Excuse me, I've left something on. | 没关系！我一直想要一副拼图！失陪，我有个东西忘了关。
- fade bg=lamp_room music=UNDERTOW: I gave him until dusk. He had bolted the lens to the floor, the floor to the wall, and the wall to the other wall. | 我等到黄昏才上去。他已经把透镜拴在地板上，地板拴在墙上，这面墙又拴在那面墙上。
teo angry: Mark Twelve. It's bolts. Mark Thirteen is more bolts. Pass me a bolt. | 第十二型，就是螺栓。第十三型，是更多螺栓。递我一颗螺栓。
me: There aren't any left. You've started taking them out of Mark Twelve. | 没有了。你已经在拆第十二型上的了。
teo pain: Then tell me a joke, because I've run out of those too. | 那就给我讲个笑话，因为笑话我也用完了。
* teo+15: You don't have to be funny for me. | 在我面前，你不用逗乐。
  teo surprise: Don't I? What do people look at, then? | 不用吗？那别人看我什么呢？
  me: This is fine. | 这样就挺好。
* teo+7: A bishop walks into a lighthouse... | 有位主教走进一座灯塔……
  teo wry: And Posy takes his trousers. I know. I was there. Thanks, though. | 然后波茜没收了他的裤子。我知道，我在场。不过谢谢。
* teo+20 price=30: Buy him every bolt in Marram. | 把镇上的螺栓全买给他。
  teo surprise shock2: You know they won't work. You know that, and you've ordered nine pounds of them. | 你明知道没用的。你明知道，还订了整整九斤。
  teo smile: That's the stupidest, nicest... Right. I think I can stop now. | 这是最傻、最好的……行了。我想我可以停手了。
- fade bg=gallery music=GLIMMER: We sat outside with our legs through the rail. Across the water, one window in Marram was still lit. | 我们坐到外面，把腿从栏杆间伸出去。海对面，沙芦镇还有一扇窗亮着。
teo: That's the shop. He'll be doing the church clock. He's been doing it since I was six. | 那就是我家铺子。他准是在修教堂的钟。从我六岁起他就在修。
teo closed: There wasn't an eagle. | 其实没有老鹰。
me: I'd wondered. | 我猜到了。
teo: I was eleven. It took me a year. Two hundred parts, all out of his bin. I took it in and said, "Dad, look." | 那年我十一岁。做了整整一年，两百个零件，全是从他废料桶里捡的。我拿进去说：“爸，你看。”
teo smile: And it flew, {0}. Right down the shop, over all the clocks, flapping like anything. | 它真飞起来了，{0}。从铺子这头飞到那头，越过所有的钟，翅膀扑得可欢了。
teo sad: And he said, "Very good," with the glass still in his eye. He never lifted his head. | 他说了句“很好”，放大镜还卡在眼睛上。连头都没抬。
teo evade: So I walked down to the quay, wound it right up, and pointed it at the sea. Eleven yards. | 我就走到码头，把发条上满，对准了大海。十米。
teo wry: Next day he had a streaming cold and didn't mention it, and we've gone on not mentioning it ever since. | 第二天他得了重感冒，对这事一字不提。从那以后，我们就一直这么不提着。
me: If you threw it away, why did it come here? The lamp only draws things that somebody's lost. | 既然是你扔掉的，它怎么会来这儿？灯只招得来被人弄丢的东西。
teo surprise ?: Well, I suppose I... Huh. | 这个，大概是我……咦。
teo evade: No. If I pick it up, I get the back of his head again, in full colour. I've seen it. | 算了。一拿起它，我就得把他的后脑勺再看一遍，还是全彩的。我看够了。
-: He was turning the green Gerald over and over. It had been strung on a thread, to hang in a window. | 他把绿色的杰拉德翻来覆去地看。它被穿上了一根线，像是曾经挂在窗前。
* teo+15: Out of six hundred, they saved Gerald. | 六百块里，那人偏偏救了他。
  teo surprise zoom: They did. They'd have had to go through the whole heap. They'd have had to know he was my... | 是啊。那得把整堆碎片都翻一遍。还得知道他是我最……
  teo smile: Somebody was listening to me. How embarrassing. | 原来真有人在听我说话。怪不好意思的。
* suyin+10: Let's ask Suyin what he sounds like. | 问问素音，他听起来怎么样。
  suyin closed: Like morning, in a small room. He's been making rainbows on one wall for a very long time. | 像一间小屋里的早晨。他往同一面墙上投彩虹，投了很久很久。
  teo smile: He does his best. | 他一向很努力。
- show=teo: He took the early inside and held it up beside the other, so that they could see each other. | 他把那件早到物拿进去，举到原来那块旁边，好让它们俩见个面。
teo smile: Gerald, Gerald. You're going to have a difficult year, but you come out of it well. | 杰拉德，这位是杰拉德。你今年会很不好过，不过你挺过来了。
